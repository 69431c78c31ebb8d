// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the tool's side of the rule that finds the formulas of a page against the cases the
// program's tests read too (tests/formulas/regra-das-formulas.json). Needs no packages:
//
//   node tools/formulas/testar-regra.mjs
import { readFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

import { lerFormulas, chave } from './regra.mjs';

const aqui = dirname(fileURLToPath(import.meta.url));
const casos = JSON.parse(readFileSync(join(aqui, '..', '..', 'tests', 'formulas', 'regra-das-formulas.json'), 'utf8'));
const falhas = [];
for (const caso of casos) {
    const { formulas, erro } = lerFormulas(caso.fonte);
    const achadas = formulas.map(({ modo, tex }) => ({ modo, tex, chave: chave(modo, tex) }));
    if (JSON.stringify(achadas) !== JSON.stringify(caso.formulas))
        falhas.push(`${caso.nome}: ${JSON.stringify(achadas)} em vez de ${JSON.stringify(caso.formulas)}`);
    if ((erro !== null) !== caso.erro)
        falhas.push(`${caso.nome}: ${erro === null ? 'sem erro' : `erro ${erro}`}`);
}
for (const f of falhas)
    console.error(f);
console.log(`${casos.length - new Set(falhas.map((f) => f.split(':')[0])).size} de ${casos.length} casos certos.`);
process.exit(falhas.length ? 1 : 0);
