// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the formulas of a page source are: the rule the program follows too (README, "Pages").
// A formula begins at the first \( or \[ of the rest of the source and ends at the first closer
// of its own kind after it (\) for \(, \] for \[); its TeX is what lies between, blanks at both
// ends trimmed, entities as written. An opener without its closer ends the scan with an error.
// The cases of tests/formulas/regra-das-formulas.json hold for both: node testar-regra.mjs.
import { createHash } from 'node:crypto';

// {formulas: [{modo, tex}], erro}: erro is null, or says which opener has no closer.
export function lerFormulas(fonte) {
    const formulas = [];
    let i = 0;
    for (;;) {
        const a = fonte.indexOf('\\(', i);
        const b = fonte.indexOf('\\[', i);
        if (a < 0 && b < 0)
            break;
        const inicio = (a < 0) ? b : (b < 0) ? a : Math.min(a, b);
        const display = inicio === b;
        const fecho = fonte.indexOf(display ? '\\]' : '\\)', inicio + 2);
        if (fecho < 0)
            return { formulas, erro: `${display ? '\\[ sem \\]' : '\\( sem \\)'}: ${fonte.slice(inicio, inicio + 40)}` };
        formulas.push({ modo: display ? 'display' : 'inline', tex: fonte.slice(inicio + 2, fecho).trim() });
        i = fecho + 2;
    }
    return { formulas, erro: null };
}

// Every formula of a page source, in order; an opener without its closer is thrown.
export function formulasDe(fonte) {
    const { formulas, erro } = lerFormulas(fonte);
    if (erro)
        throw new Error(`fórmula sem fim: ${erro}`);
    return formulas;
}

// The name of a formula's picture: the first 16 hexadecimal digits of the SHA-1 of "<modo>\n<TeX>".
export function chave(modo, tex) {
    return createHash('sha1').update(`${modo}\n${tex}`, 'utf8').digest('hex').slice(0, 16);
}
