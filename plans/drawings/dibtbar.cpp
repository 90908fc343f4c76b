// dibtbar.cpp - the bar table of a column detail (see dibtbar.h).
#include "dibtbar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "obramat.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan_primitivas.h"

// Rounds metres to the nearest centimetre, so 3.456 becomes floor(345.6 + 0.5) = 346. Zero,
// negative, infinite and NaN lengths all give 0, which keeps the cast to an unsigned type away
// from values it cannot hold.
static uint32_t en_cm(double l) { return l > 0.0 && std::isfinite(l) ? (uint32_t)std::floor(l * 100.0 + 0.5) : 0u; }

static const material_t *acero_de(const obra_t *obra, int tipo)
{
    return DIBCPU_ES_ESTRIBO(tipo) ? &obra->acero_estr_pilares : &obra->acero_barras_pilares;
}

static std::string nombre_acero(const obra_t *obra, int tipo)
{
    // The name comes back as an allocated string, so it is copied before being released; a missing
    // name becomes an empty text.
    char *n = obra_nombre_material(acero_de(obra, tipo));
    std::string r = n != NULL ? n : "";
    cad_libera(n);
    return r;
}

// Both the width pass and the drawing pass take their texts from here, so what is measured is what
// gets drawn. The buffer is emptied before the row is checked: a bad row or column leaves an empty
// string, not old contents.
BOOL dibcpu_celda_tabla_barras(int fila, int columna, BOOL sin_corchetes, int n_eq, const lista_barras_t *lista,
                               const obra_t *obra, char *texto, size_t tam)
{
    if (texto == NULL || tam == 0) return FALSO;
    texto[0] = '\0';
    if (lista == NULL || fila < 0 || fila >= lista->numbarras) return FALSO;
    const barra_lista_t &b = lista->barra[fila];
    const uint32_t piezas = dibcpu_num_piezas_barra(&b);
    // Kept in 64 bits so that the products of columns 5 and 6 do not wrap: 50,000 pieces of 1,200
    // cm for 100 columns make 6,000,000,000, beyond 32 bits.
    const uint64_t cm = en_cm(b.longitud);
    switch (columna) {
    case 0: snprintf(texto, tam, "%s", nombre_acero(obra, b.tipo).c_str()); return FALSO;
    case 1:
        snprintf(texto, tam, sin_corchetes ? "%d" : "[%d]", fila + 1);
        return !sin_corchetes;
    case 2: {
        const serie_diametros_t *s =
            DIBCPU_ES_ESTRIBO(b.tipo) ? obra_diametros_estr_pilares(obra) : obra_diametros_barras_pilares(obra);
        snprintf(texto, tam, "%s", obra_nombre_diametro(s, b.indDiam));
        return FALSO;
    }
    case 3: snprintf(texto, tam, "%u", (unsigned)piezas); return FALSO;
    case 4: snprintf(texto, tam, "%u", (unsigned)cm); return FALSO;
    // The total multiplies the rounded length, so the printed figures agree with each other: 10
    // pieces of 3.456 m show 346 and 3460, not 3456.
    case 5: snprintf(texto, tam, "%llu", (unsigned long long)(cm * piezas)); return FALSO;
    case 6: snprintf(texto, tam, "%llu", (unsigned long long)(cm * piezas * (uint64_t)(n_eq > 0 ? n_eq : 1))); return FALSO;
    default: return FALSO;
    }
}

// Measures with the same height, width and font that the table is drawn with; the column widths
// hold only while the two agree.
static double largo(const opcDib_t *opc, const char *t)
{
    double l = 0.0;
    vfont_longitud_texto(t, opc->alto_tabla, opc->ancho_tabla, opc->letra, &l);
    return l;
}

static std::string expande(const char *ref)
{
    if (ref == NULL) return "";
    char *t = msg_expande_entorno(ref);
    std::string r = t != NULL ? t : "";
    cad_libera(t);
    return r;
}

static std::string cabecera(const dibtbar_columna_t &c, int k, int linea, int n_eq)
{
    // The first heading line of the last column carries the number of equal columns, so it is
    // built here and its NULL catalog reference is not used.
    if (k == 6 && linea == 0) {
        char t[24];
        snprintf(t, sizeof t, "x %d", n_eq);
        return t;
    }
    return expande(c.cabecera[linea]);
}

// Lays the visible columns from left to right, each as wide as the larger of its heading and its
// widest cell, with a gap c between neighbours and half a gap at either edge. Hidden columns take
// no room and keep zeroed positions.
void dibcpu_columnas_tabla_barras(int n_eq, const opcDib_t *opc, const obra_t *obra, const lista_barras_t *lista,
                                  dibtbar_columnas_t *t)
{
    static const char *const cab[DIBTBAR_COLUMNAS][2] = {{"#275#", NULL},    {"#282#", NULL},    {"#283#", NULL},
                                                         {"#284#", NULL},    {"#285#", "#288#"}, {"#286#", "#288#"},
                                                         {NULL, "#288#"}};
    *t = dibtbar_columnas_t{};
    const BOOL grados = obra->acero_barras_pilares.indice != obra->acero_estr_pilares.indice;
    const double c = opc->sep_columnas_tabla;
    double x = c / 2.0;
    for (int k = 0; k < DIBTBAR_COLUMNAS; k++) {
        dibtbar_columna_t &col = t->col[k];
        col.cabecera[0] = cab[k][0];
        col.cabecera[1] = cab[k][1];
        col.visible = k == 0 ? grados : k == 6 ? n_eq >= 2 : CIERTO;
        if (!col.visible) continue;
        const double h = std::max(largo(opc, cabecera(col, k, 0, n_eq).c_str()), largo(opc, cabecera(col, k, 1, n_eq).c_str()));
        double contenido = 0.0;
        if (k == 0) {
            // Only two grades can appear, one for bars and one for ties, so measuring one type of
            // each covers every row.
            contenido = std::max(largo(opc, nombre_acero(obra, BARRA_RECTA).c_str()), largo(opc, nombre_acero(obra, CERCO).c_str()));
        } else {
            for (int i = 0; lista != NULL && i < lista->numbarras; i++) {
                char texto[64];
                dibcpu_celda_tabla_barras(i, k, opc->sin_corchetes, n_eq, lista, obra, texto, sizeof texto);
                contenido = std::max(contenido, largo(opc, texto));
            }
        }
        const double W = std::max(h, contenido);
        col.izquierda = x;
        col.derecha = x + W;
        // Right edge of the cells' text: the widest cell is centred in the column and the others
        // align to its right end. With W = 10 and contenido = 6 it is x + 8, leaving 2 on either
        // side.
        col.alineacion = x + W - (W - contenido) / 2.0;
        x += W + c;
    }
    // The loop leaves x a full gap past the last column. For c = 2 and widths 10 and 20, x ends at
    // 35 and the width is 34, with a margin of 1 after the column's end at 33.
    t->ancho = x - c / 2.0;
    t->alto_cabecera = 2.0 * opc->margen_cabecera_tabla + 2.4 * opc->alto_tabla;
}

double dibcpu_tabla_barras(vplan_salida_t *s, int n_eq, const opcDib_t *opc, const obra_t *obra,
                           const lista_barras_t *lista)
{
    if (lista == NULL || lista->numbarras == 0) return 0.0;
    dibtbar_columnas_t t;
    dibcpu_columnas_tabla_barras(n_eq, opc, obra, lista, &t);
    const double h = opc->alto_tabla, m = opc->margen_cabecera_tabla, c = opc->sep_columnas_tabla;
    // Rows are 1.2 text heights apart, and the heading's 2.4 heights equal two such rows; the row
    // ordinates below depend on this.
    const double alto = lista->numbarras * 1.2 * h + t.alto_cabecera;
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[5]));
    vplan_rectangulo(s, 0.0, 0.0, t.ancho, alto);
    // The last visible column gets no separator, since the frame already closes it on the right.
    int ultima = -1;
    for (int k = 0; k < DIBTBAR_COLUMNAS; k++)
        if (t.col[k].visible) ultima = k;
    for (int k = 0; k < ultima; k++)
        if (t.col[k].visible) vplan_linea_vertical(s, t.col[k].derecha + c / 2.0, 0.0, alto);
    vplan_linea_horizontal(s, 0.0, alto - (m + 2.4 * h), t.ancho);
    for (int k = 0; k < DIBTBAR_COLUMNAS; k++) {
        const dibtbar_columna_t &col = t.col[k];
        if (!col.visible) continue;
        for (int b = 0; b < 2; b++) {
            const std::string txt = cabecera(col, k, b, n_eq);
            if (txt.empty()) continue;
            vplan_texto(s, txt.c_str(), (col.izquierda + col.derecha) / 2.0, alto - (m / 2.0 + (b + 0.5) * 1.2 * h), 5, h,
                        opc->ancho_tabla, 1.0, 0.0, opc->letra);
        }
    }
    std::string anterior;
    for (int i = 0; i < lista->numbarras; i++) {
        // Middle of row i, counted down from the top past the two heading rows. With h = 2, m = 1
        // and three rows, alto is 14 and the rows fall at 6.5, 4.1 and 1.7, which leaves half a
        // margin under the last one.
        const double y = alto - (1.5 * m + (i + 2.5) * 1.2 * h);
        for (int k = 0; k < DIBTBAR_COLUMNAS; k++) {
            const dibtbar_columna_t &col = t.col[k];
            if (!col.visible) continue;
            char texto[64];
            const BOOL campo = dibcpu_celda_tabla_barras(i, k, opc->sin_corchetes, n_eq, lista, obra, texto, sizeof texto);
            if (k == 0) {
                // The ditto mark depends on the grade's name matching that of the row above, not
                // on the bar type. It is centred under the space the name would take.
                if (i == 0 || anterior != texto) {
                    vplan_texto(s, texto, col.izquierda, y, 4, h, opc->ancho_tabla, 1.0, 0.0, opc->letra);
                } else {
                    vplan_texto(s, "\"", col.izquierda + largo(opc, texto) / 2.0, y, 5, h, opc->ancho_tabla, 1.0, 0.0,
                                opc->letra);
                }
                anterior = texto;
            } else if (campo) {
                vplan_texto_con_campo(s, texto, col.alineacion, y, 6, h, opc->ancho_tabla, 1.0, 0.0, opc->letra);
            } else {
                vplan_texto(s, texto, col.alineacion, y, 6, h, opc->ancho_tabla, 1.0, 0.0, opc->letra);
            }
        }
    }
    return alto;
}
