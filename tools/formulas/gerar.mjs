// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns every formula of the page sources into an SVG picture that the program draws.
//
//   cd tools/formulas && npm ci && node gerar.mjs [pasta-das-paginas]
//
// The pages are assets/pages/<janela>/NN.html. A formula is TeX between \( and \) (inline,
// on the baseline of the text) or between \[ and \] (display, on a line of its own). Each
// becomes assets/pages/formulas/<chave>.svg, where <chave> is the first 16 hexadecimal digits
// of the SHA-1 of "<modo>\n<TeX>" (modo "inline" or "display", the TeX as written in the page,
// blanks at both ends trimmed); regra.mjs says where the formulas are. The program computes
// the same key, so a changed formula without a new picture is seen at once. Pictures that no
// page uses any more are deleted.
//
// The SVG's root element records:
//   data-tex           the TeX, as in the page
//   data-modo          inline or display
//   data-profundidade  how far the picture reaches below the baseline, in pixels
// and its width and height are in pixels, taken at PX_POR_EX pixels an ex.
import { readFileSync, writeFileSync, readdirSync, mkdirSync, unlinkSync, existsSync, statSync } from 'node:fs';
import { join, dirname, resolve, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

import { mathjax } from 'mathjax-full/js/mathjax.js';
import { TeX } from 'mathjax-full/js/input/tex.js';
import { SVG } from 'mathjax-full/js/output/svg.js';
import { liteAdaptor } from 'mathjax-full/js/adaptors/liteAdaptor.js';
import { RegisterHTMLHandler } from 'mathjax-full/js/handlers/html.js';
import { AllPackages } from 'mathjax-full/js/input/tex/AllPackages.js';

import { formulasDe, chave } from './regra.mjs';

// The text of the pages is Arial (Liberation Sans) 10 pt, which the layout draws at 13 px an
// em at 96 dpi; its x-height is 1082/2048 em, 6.87 px. MathJax gives its sizes in ex, the
// x-height of its TeX faces (0.442 of their em). At 6.87 px an ex the letters of a formula
// have the x-height of the text around them (their em is then 15.5 px: the TeX faces are
// small for their em, so their capitals and digits stand a little taller than the text's).
const PX_POR_EX = 6.87;

// No text of a page is smaller than 8 pt, and no glyph of a formula either. TeX draws an
// exponent, an index or the limits of a lim at 0.71 of the size around it, and a script of a
// script at 0.5; here no script is drawn below 0.83 of the formula's size: 0.83 x 6.87 px
// = 5.70 px, at least the x-height of the text at 8 pt (10.67 px an em: 5.64 px).
const MENOR_ESCALA = 0.83;

const aqui = dirname(fileURLToPath(import.meta.url));
const raiz = resolve(process.argv[2] ?? join(aqui, '..', '..', 'assets', 'pages'));
const pastaFormulas = join(raiz, 'formulas');

// The page sources write < > & as entities; TeX wants the characters.
function semEntidades(tex) {
    return tex.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&nbsp;/g, ' ')
        .replace(/&quot;/g, '"').replace(/&amp;/g, '&');
}

function escaparAtributo(texto) {
    return texto.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
        .replace(/"/g, '&quot;').replace(/\n/g, '&#10;');
}

function paginas(pasta) {
    const achadas = [];
    for (const nome of readdirSync(pasta).sort()) {
        const caminho = join(pasta, nome);
        if (statSync(caminho).isDirectory()) {
            if (nome !== 'formulas')
                achadas.push(...paginas(caminho));
        } else if (nome.endsWith('.html')) {
            achadas.push(caminho);
        }
    }
    return achadas;
}

const ex = (texto) => parseFloat(texto) * PX_POR_EX;
const px = (valor) => Number(valor.toFixed(3)).toString();

function main() {
    const adaptor = liteAdaptor();
    RegisterHTMLHandler(adaptor);
    const tex = new TeX({ packages: AllPackages, formatError: (jax, err) => { throw err; } });
    // Before the attributes are handed down the tree (the filter at -5).
    tex.postFilters.add(({ data }) => { data.root.attributes.set('scriptminsize', `${MENOR_ESCALA}em`); }, -6.5);
    const documento = mathjax.document('', {
        InputJax: tex,
        OutputJax: new SVG({ fontCache: 'none' }),
    });

    if (!existsSync(raiz))
        throw new Error(`não há páginas em ${raiz}`);
    mkdirSync(pastaFormulas, { recursive: true });

    const usadas = new Set();
    let novas = 0;
    for (const pagina of paginas(raiz)) {
        for (const { modo, tex } of formulasDe(readFileSync(pagina, 'utf8'))) {
            const k = chave(modo, tex);
            if (usadas.has(k))
                continue;
            usadas.add(k);
            let no;
            try {
                no = documento.convert(semEntidades(tex), { display: modo === 'display', em: 16, ex: 8 });
            } catch (erro) {
                throw new Error(`${relative(raiz, pagina)}: a fórmula ${tex} não se compõe: ${erro.message}`);
            }
            const svg = adaptor.firstChild(no);
            const largura = ex(adaptor.getAttribute(svg, 'width'));
            const altura = ex(adaptor.getAttribute(svg, 'height'));
            const estilo = adaptor.getAttribute(svg, 'style') ?? '';
            const alinhamento = /vertical-align:\s*(-?[\d.]+)ex/.exec(estilo);
            const profundidade = alinhamento ? -ex(alinhamento[1]) : 0;
            adaptor.setAttribute(svg, 'width', px(largura));
            adaptor.setAttribute(svg, 'height', px(altura));
            adaptor.removeAttribute(svg, 'style');
            adaptor.removeAttribute(svg, 'role');
            adaptor.removeAttribute(svg, 'focusable');
            let texto = adaptor.outerHTML(svg);
            texto = texto.replace('<svg ', `<svg data-tex="${escaparAtributo(tex)}" data-modo="${modo}" `
                + `data-profundidade="${px(profundidade)}" `);
            const destino = join(pastaFormulas, `${k}.svg`);
            const conteudo = `<?xml version="1.0" encoding="UTF-8"?>\n${texto}\n`;
            if (!existsSync(destino) || readFileSync(destino, 'utf8') !== conteudo) {
                writeFileSync(destino, conteudo);
                ++novas;
            }
        }
    }

    let apagadas = 0;
    for (const nome of readdirSync(pastaFormulas)) {
        if (nome.endsWith('.svg') && !usadas.has(nome.slice(0, -4))) {
            unlinkSync(join(pastaFormulas, nome));
            ++apagadas;
        }
    }
    console.log(`${usadas.size} fórmulas; ${novas} escritas de novo; ${apagadas} apagadas.`);
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url))
    main();
