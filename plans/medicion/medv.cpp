// medv.cpp - rows of a bar quantity table: lengths, weights, lines (medv.h).
#define MODULO_FUENTE "medv (PLANOS)"
#include "medv.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "datmater.h"
#include "descapa.h"
#include "veassert.h"
#include "velkspy.h"
#include "vfont.h"
#include "vplan_primitivas.h"

uint32_t medv_longitud_barra(const entrada_barra_t *e)
{
    // p1 alone decides whether there are legs. The first operand is widened, so the sum is taken
    // in 32 bits: lrecta 500 with legs 20 and 15 gives 535.
    if (e->p1 == MEDV_SIN_PATILLA) return e->lrecta;
    return (uint32_t)e->lrecta + e->p1 + e->p2;
}

// The order of the checks matters: each one bounds an index that the next uses, from steel to
// series to diameter to grade. medv_peso_entrada and the matrix index DatMater without further
// tests once this answers CIERTO.
BOOL medv_entrada_valida(const entrada_barra_t *e, char *motivo, size_t tam)
{
    if (tam > 0) motivo[0] = '\0';
    if (e->indAcero >= DatMater.numAceros || DatMater.acero == NULL) {
        snprintf(motivo, tam, "acero %u fuera de los %u de la norma", (unsigned)e->indAcero, (unsigned)DatMater.numAceros);
        return FALSO;
    }
    const acero_t *a = &DatMater.acero[e->indAcero];
    if (a->serie >= DatMater.numSeries || DatMater.serie == NULL || e->indDiam >= DatMater.serie[a->serie].numDiams) {
        // The hex escape ends at the m because that is not a hex digit; a letter from a to f or a
        // digit put right after it would be read as part of the escape.
        snprintf(motivo, tam, "di\xA0metro %u fuera de la serie del acero %u", (unsigned)e->indDiam, (unsigned)e->indAcero);
        return FALSO;
    }
    // The grade is looked up per diameter of the steel, so one steel can feed different columns of
    // the matrix.
    if (a->indAceroDif == NULL || a->indAceroDif[e->indDiam] >= DatMater.numAcerosDif) {
        snprintf(motivo, tam, "tipo de acero fuera de los %u de la norma", (unsigned)DatMater.numAcerosDif);
        return FALSO;
    }
    if (DatMater.serie[a->serie].diam[e->indDiam].indDiamAbs >= DatMater.numDiamsAbs) {
        snprintf(motivo, tam, "di\xA0metro absoluto fuera de los %u de la norma", (unsigned)DatMater.numDiamsAbs);
        return FALSO;
    }
    return CIERTO;
}

static const diametro_t *diametro_de(const entrada_barra_t *e, obra_t *obra, medv_diametro_t funcDiametro)
{
    // The callback needs a job, so without either one the record comes from DatMater. That path
    // indexes unchecked and relies on the entry having passed medv_entrada_valida.
    if (obra != NULL && funcDiametro != NULL) return static_cast<const diametro_t *>(funcDiametro(obra, e));
    const acero_t *a = &DatMater.acero[e->indAcero];
    return &DatMater.serie[a->serie].diam[e->indDiam];
}

double medv_peso_entrada(const entrada_barra_t *e, double pesoEspecifico, obra_t *obra, medv_diametro_t funcDiametro)
{
    char motivo[120];
    if (!medv_entrada_valida(e, motivo, sizeof motivo)) return 0.0;
    const diametro_t *d = diametro_de(e, obra, funcDiametro);
    if (d == NULL) return 0.0;
    const double L = (double)medv_longitud_barra(e);
    // Rounding is done once for the whole entry, not per bar. With L 500, area 0.0001 m2,
    // pesoEspecifico 7.85 and 10 bars: 500 x 0.01 / 10 x 7.85 x 10 = 39.25 kg.
    return std::floor(L * (d->area_m2 * 100.0) / 10.0 * pesoEspecifico * e->numBarras * 100.0 + 0.5) / 100.0;
}

double *medv_pesos_por_diametro(uint16_t numEntradas, const entrada_barra_t *entrada, obra_t *obra,
                                double pesoEspecifico, double merma, medv_diametro_t funcDiametro)
{
    const size_t g = DatMater.numAcerosDif, nd = DatMater.numDiamsAbs;
    // With no grades one column is still allocated, so the request is not zero bytes. The sums
    // below rely on the zero fill.
    double *m = static_cast<double *>(mem_calloc((nd + 1) * (g > 0 ? g : 1), sizeof(double)));
    char motivo[120];
    for (uint16_t k = 0; k < numEntradas; k++) {
        const entrada_barra_t *e = &entrada[k];
        if (!medv_entrada_valida(e, motivo, sizeof motivo)) continue;   // said by the block's drawer
        const acero_t *a = &DatMater.acero[e->indAcero];
        const size_t i = a->indAceroDif[e->indDiam];
        // The row comes from DatMater's own diameter, even when funcDiametro supplies another
        // record for the area.
        const size_t d = DatMater.serie[a->serie].diam[e->indDiam].indDiamAbs;
        const double w = medv_peso_entrada(e, pesoEspecifico, obra, funcDiametro);
        m[d * g + i] += w;
        m[nd * g + i] += w;
    }
    const double f = 1.0 + merma / 100.0;
    for (size_t i = 0; i < g; i++) {
        double arrastre = 0.0;
        for (size_t d = 0; d < nd; d++) {
            // The exact comparison works because an untouched cell still holds the zero of the
            // allocation.
            if (m[d * g + i] == 0.0) continue;   // no bars: no cents carried into it
            const double v = f * m[d * g + i];
            // With merma 5 and two cells of 10.11, v is 10.6155 in both. The first becomes 10.62
            // and carries -0.0045, the second 10.61; they add up to 21.23, as the total does.
            // Rounded separately they would give 21.24.
            m[d * g + i] = std::floor((v + arrastre) * 100.0 + 0.5) / 100.0;
            arrastre = v + arrastre - m[d * g + i];
        }
        // The total is rounded from its own sum before waste, not added up from the rounded cells.
        m[nd * g + i] = std::floor(f * m[nd * g + i] * 100.0 + 0.5) / 100.0;
    }
    return m;
}

int32_t medv_comprueba_entradas(uint16_t numEntradas, const entrada_barra_t *entrada, const char *dibujo)
{
    int32_t malas = 0;
    std::string primera;
    char motivo[120];
    for (uint16_t k = 0; k < numEntradas; k++)
        if (!medv_entrada_valida(&entrada[k], motivo, sizeof motivo)) {
            // Only the first reason is kept, since motivo is overwritten by each bad entry; the
            // bar number is counted from 1.
            if (malas++ == 0) primera = "barra " + std::to_string(k + 1) + ": " + motivo;
        }
    if (malas > 0)
        aviso_interno("Dibujo %s: %d barras fuera de los materiales de la norma se dejan fuera de la medici\xA2n (%s)",
                      FALSO, dibujo != NULL ? dibujo : "", (int)malas, primera.c_str());
    return malas;
}

/* ---------------------------------------------------------------- lines of a column */

int32_t medv_texto_en_lineas(vplan_salida_t *salida, const char *texto, double anchoMax, double x, double y,
                             const opcTabla_t *opciones, BOOL dibujar)
{
    // Measuring and drawing use the same size and font, so a call without dibujar returns the
    // number of lines that drawing will take.
    const double h = opciones->alto2, w = opciones->ancho2;
    const int16_t letra = opciones->letra;
    const std::string t = texto != NULL ? texto : "";
    auto ancho = [&](const std::string &s) {
        double l = 0;
        vfont_longitud_texto(s.c_str(), h, w, letra, &l);
        return l;
    };
    int32_t n = 0;
    size_t pos = 0;
    while (true) {
        while (pos < t.size() && t[pos] == ' ') pos++;
        size_t fin = t.size();
        while (fin > pos && t[fin - 1] == ' ') fin--;
        if (fin <= pos) break;
        std::string linea = t.substr(pos, fin - pos);
        // Each pass drops the last word: "AB CD EF" is cut at 5 and leaves "AB CD", which is
        // measured again.
        while (ancho(linea) > anchoMax) {
            // before the last blank that follows a non-blank character
            size_t corte = std::string::npos;
            // Stopping at k > 1 keeps at least one character before the cut, so the line cannot
            // become empty.
            for (size_t k = linea.size(); k > 1; k--)
                if (linea[k - 1] == ' ' && linea[k - 2] != ' ') {
                    corte = k - 1;
                    break;
                }
            if (corte == std::string::npos) {
                // one word wider than the column: cut at the last character that fits, one at least
                size_t c = linea.size() > 1 ? linea.size() - 1 : 1;
                while (c > 1 && ancho(linea.substr(0, c)) > anchoMax) c--;
                linea.resize(c);
                break;
            }
            linea.resize(corte);
            while (!linea.empty() && linea.back() == ' ') linea.pop_back();
        }
        if (dibujar && salida != NULL) vplan_texto(salida, linea.c_str(), x, y, 5, h, w, 1, 0, letra);
        y -= 1.2 * h;
        n++;
        // Advances only over what was placed; blanks left at the cut are skipped at the start of
        // the next turn.
        pos += linea.size();
    }
    return n;
}

/* ---------------------------------------------------------------- drawing names */

BOOL contgrup_nombre_dibujo(int32_t a, int32_t b, int32_t c, char *buffer, size_t tam)
{
    if (tam > 0) buffer[0] = '\0';
    char n[40];
    // The last two numbers are printed in swapped order: a 1, b 2, c 3 gives "N0103002".
    const int k = snprintf(n, sizeof n, "N%02d%02d%03d", (int)a, (int)c, (int)b);
    // Negatives need their own test, since -1 prints in two characters and would pass the length
    // limit. A value of 100 for a gives nine characters and is refused.
    if (a < 0 || b < 0 || c < 0 || k > 8 || (size_t)k >= tam) {
        aviso_interno("El nombre de dibujo %s no cabe en 8 caracteres: el dibujo se deja fuera", FALSO, n);
        return FALSO;
    }
    memcpy(buffer, n, (size_t)k + 1);
    return CIERTO;
}
