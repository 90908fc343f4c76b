// dibetivi.cpp - beam label sketches (see dibetivi.h).
#define MODULO_FUENTE "dibetivi (UNIDIR)"
#include "dibetivi.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "datmater.h"
#include "dibelpla.h"
#include "obra.h"
#include "obranom.h"
#include "textuni.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"

// Draws the label of one beam: a framed box with header, section, bars, stirrups, dimension lines
// and the names of both supports. detv_dibuja_etiqueta_viga fills an etv_t record through the
// registered callback and passes it to detv_dibuja_etiqueta, which works out the layout once in an
// etiqueta_t that the drawing helpers read. Vertical positions are chained from the middle of the
// label, so the height of one block decides where the next one starts. Record lengths are in
// centimetres, the layout is in model metres, and the division by the scale is left to dibelpla.
#define DETV_CATALOGO_AVISOS "/usr/VELK/BRALDEN/INFO_LIS"
#define DETV_AVISO_1 74
#define DETV_AVISO_2 75
#define DETV_TEXTO_OBRA 195

// Both callbacks are shared by all labels. Without s_relleno detv_dibuja_etiqueta_viga draws
// nothing, while s_muro_en_zapata may stay NULL and then no beam is left out on its account.
static detv_relleno_t s_relleno = NULL;
static detv_muro_en_zapata_t s_muro_en_zapata = NULL;

void detv_registra_relleno(detv_relleno_t relleno, detv_muro_en_zapata_t muro_en_zapata)
{
    s_relleno = relleno;
    s_muro_en_zapata = muro_en_zapata;
}

void detv_ajustes_defecto(detv_ajustes_t *a)
{
    ASERTO_PUNTERO(a);
    if (a == NULL) return;
    *a = detv_ajustes_t{};
    // The record was cleared just before, so a setting not named here starts as 0 or false.
    a->ancho_mm = 200.0;
    a->alto_mm = 100.0;
    a->cota_total = a->cota_ejes = a->cota_luz = CIERTO;
    a->long_negativos_pata = ETIQ_LONG_TOTAL;
    a->unidades_cm = CIERTO;
    a->longitud_primera_inferior = CIERTO;
    a->texto_montaje = 2;
}

// Rounds up to the next 5 cm. The 0.0005 of a step taken off keeps floating-point noise on an
// exact multiple from adding a whole step: 4.00 stays 4.00, while 4.02 gives 80.4 steps, so 81,
// which is 4.05.
double detv_longitud_inferior(double m) { return 0.05 * std::ceil(m / 0.05 - 0.0005); }
// Also rounds up to 5 cm, but forgives an excess of up to 5 mm: 4.004 becomes 4.00 here, where the
// lower-bar rule gives 4.05, and 4.01 becomes 4.05.
double detv_longitud_superior(double m) { return 0.05 * std::ceil((m - 0.005) / 0.05); }

// Copies at most n characters of t into campo (room n + 1), trailing blanks removed.
static void copia_campo(char *campo, size_t n, const char *t)
{
    // Longer text is cut to n characters and still terminated; a null text leaves the field empty.
    snprintf(campo, n + 1, "%s", t != NULL ? t : "");
    size_t k = strlen(campo);
    while (k > 0 && campo[k - 1] == ' ') campo[--k] = '\0';
}

// por_planta decides whether the floor or the group names the label. Floor 0 or below takes the
// foundation's name, and a floor or group outside the job's range leaves the field empty.
void detv_nombre_planta_o_grupo(int16_t por_planta, int16_t planta, int16_t grupo, etv_t *etv)
{
    ASERTO_TEXTO(etv != NULL, "etv");
    if (etv == NULL) return;
    char *n = NULL;
    if (por_planta) n = planta <= 0 ? obra_nombre_cimentacion(&vdefObra)
                        : planta <= vdefObra.numPlantas ? obra_nombre_planta(&vdefObra, (uint16_t)planta)
                                                        : NULL;
    else if (grupo >= 0 && grupo <= vdefObra.numGrupos) n = obra_nombre_grupo_o_cimentacion(&vdefObra, (uint16_t)grupo);
    copia_campo(etv->nombrePlanta, sizeof etv->nombrePlanta - 1, n);
    // The name functions hand over a string that is released here, so it has to be copied into the
    // record first.
    mem_free(n);
}

/* ---------------------------------------------------------------- drawing */

namespace {

// These are positions in the label sheet's element table and must keep the order of the twelve
// rows in dibelpla_crea_elementos. EL_NUM is also the smallest table detv_dibuja_etiqueta accepts.
enum {
    EL_CABECERA, EL_MARCO, EL_EJES, EL_NOMBRES, EL_FORJADO, EL_SECCION, EL_BARRAS, EL_TEXTO_BARRAS, EL_ESTRIBOS,
    EL_TEXTO_ESTRIBOS, EL_CELOSIAS, EL_COTAS, EL_NUM
};

// s is the scale divisor; W, H and M are the label's width, height and margin in model metres at
// that scale. xo, xe and esc are set only after the content is found to fit, so marco, cabecera
// and aviso, which can run without them, must not read them.
struct etiqueta_t {
    vplan_salida_t *salida;
    const etv_t *e;
    const detv_ajustes_t *a;
    const elemento_plano_t *el[EL_NUM];
    int32_t s;
    double W, H, M;
    double xo, xe, esc;   // the axes and the horizontal scale of the sketch
};

// Gives a usable text height for any element. A line element carries DBL_MAX, which is finite but
// fails the upper limit, so it falls back to 3 mm on the sheet: 0.15 at 1:50. The result is above
// 0, which cabecera relies on when it divides by it.
double alto(const etiqueta_t &t, int i)
{
    const double h = t.el[i] != NULL ? t.el[i]->altura : 0.0;
    return std::isfinite(h) && h > 0.0 && h < 1e6 ? h : 0.003 * t.s;
}

// A height above 0 overrides the element's own; aviso uses this for its enlarged lines.
void texto(const etiqueta_t &t, int i, double x, double y, const char *s, BYTE just, double h = 0.0)
{
    dibelpla_texto(t.salida, x, y, h > 0.0 ? h : alto(t, i), 0.0, s, just, t.el[i], t.s);
}

void linea(const etiqueta_t &t, int i, double x1, double y1, double x2, double y2)
{
    dibelpla_linea(t.salida, x1, y1, x2, y2, t.el[i], t.s);
}

void rectangulo(const etiqueta_t &t, int i, double x1, double y1, double x2, double y2)
{
    linea(t, i, x1, y1, x2, y1);
    linea(t, i, x2, y1, x2, y2);
    linea(t, i, x2, y2, x1, y2);
    linea(t, i, x1, y2, x1, y1);
}

BOOL con_ancho(const etv_t *e, int k) { return e->tipoApoyo[k] == 6 || e->tipoApoyo[k] == 8; }
// The width is in centimetres, so dividing by 200 gives half of it in metres: 30 becomes 0.15.
// Support kinds other than 6 and 8 count as having no width.
double medio_apoyo(const etv_t *e, int k) { return con_ancho(e, k) ? e->anchoApoyo[k] / 200.0 : 0.0; }
double vuelo(const etv_t *e, int k) { return e->vuelo[k] / 100.0; }

// Names the diameter from the series used by the first set of normal beams. When that series or
// the name cannot be found, the code itself is printed as a number, so the label still shows
// something.
std::string diametro(uint8_t codigo)
{
    const datosRes_t &r = vdefObra.datosRes;
    const serie_diametros_t *serie = NULL;
    if (r.serie != NULL && r.VigasNormales.numSeries > 0 && r.VigasNormales.serie != NULL) {
        // The stored series number is checked against the table before it is used as an index.
        const uint16_t i = r.VigasNormales.serie[0].acero_pos_vigas.serie;
        if (i < r.numSeries) serie = &r.serie[i];
    }
    const char *n = serie != NULL ? dmater_nombre_diametro(serie, codigo) : NULL;
    return n != NULL ? n : std::to_string(codigo);
}

std::string texto_barras(uint8_t n, uint8_t diam, double metros, BOOL con_longitud)
{
    char b[64];
    if (con_longitud) snprintf(b, sizeof b, "%d%s %.2f", n, diametro(diam).c_str(), metros);
    else snprintf(b, sizeof b, "%d%s", n, diametro(diam).c_str());
    return b;
}

// Writes whole centimetres or metres with two decimals, by the setting: 4.256 gives 426 or 4.26.
std::string medida(const etiqueta_t &t, double metros)
{
    char b[32];
    if (t.a->unidades_cm) snprintf(b, sizeof b, "%d", (int)std::lround(metros * 100.0));
    else snprintf(b, sizeof b, "%.2f", metros);
    return b;
}

void cabecera(const etiqueta_t &t, const char *titulo)
{
    const double h = alto(t, EL_CABECERA);
    const double y = t.H - t.M - h / 2.0;
    // The caption before the job name is fetched only when the text table has entries; otherwise
    // the line starts with the colon.
    std::string obra = tu_num_textos() > 0 ? tu_texto(DETV_TEXTO_OBRA) : "";
    obra += ": ";
    obra += vdefObra.nombre != NULL ? vdefObra.nombre : "";
    texto(t, EL_CABECERA, t.M, y, obra.c_str(), 13);
    texto(t, EL_CABECERA, t.W - t.M, y, t.e->nombrePlanta, 15);
    // A title given by the caller wins over the one in the record.
    std::string tit = titulo != NULL && titulo[0] != '\0' ? titulo : t.e->titulo;
    if (tit.size() > 30) tit.resize(30);
    // Counts the characters that fit, taking each as wide as the text is high. A label 2.0 wide
    // with margins of 0.35 and height 0.15 holds 8. The lower limit of 0 matters because a
    // negative value must not be converted to size_t.
    const size_t caben = (size_t)std::max(0.0, std::floor((t.W - 2.0 * t.M) / h));
    if (tit.size() > caben) tit.resize(caben);
    texto(t, EL_CABECERA, t.M, y - 1.5 * h, tit.c_str(), 13);
}

void marco(const etiqueta_t &t)
{
    rectangulo(t, EL_MARCO, 0.0, 0.0, t.W, t.H);
    // The second frame runs 3 mm on the sheet outside the first, so it has negative coordinates
    // and the drawing is larger than W by H.
    const double d = 3.0 * t.s / 1000.0;
    rectangulo(t, EL_MARCO, -d, -d, t.W + d, t.H + d);
}

// Two centred lines at three and two times the bar text height. It replaces the content when the
// beam does not fit, and is laid over the finished label when the record's aviso is set.
void aviso(const etiqueta_t &t)
{
    const double h = alto(t, EL_TEXTO_BARRAS);
    const char *a = msg_texto(DETV_CATALOGO_AVISOS, DETV_AVISO_1), *b = msg_texto(DETV_CATALOGO_AVISOS, DETV_AVISO_2);
    texto(t, EL_TEXTO_BARRAS, t.W / 2.0, t.H / 2.0 + 2.0 * h, a != NULL ? a : "", 14, 3.0 * h);
    texto(t, EL_TEXTO_BARRAS, t.W / 2.0, t.H / 2.0 - 1.5 * h, b != NULL ? b : "", 14, 2.0 * h);
}

// A dimension line from x1 to x2 at y with its value.
void cota(const etiqueta_t &t, double x1, double x2, double y, double valor)
{
    const std::string v = medida(t, valor);
    // The width of the value is estimated as one text height per character; it decides where the
    // line is interrupted.
    const double h = alto(t, EL_COTAS), tw = (double)v.size() * h, xm = (x1 + x2) / 2.0;
    texto(t, EL_COTAS, xm, y, v.c_str(), 14);
    // The line leaves a gap of 0.05 on each side of the value. If the value is too wide for the
    // span, this half is not drawn rather than being drawn backwards.
    if (xm - tw / 2.0 - 0.05 > x1) linea(t, EL_COTAS, x1, y, xm - tw / 2.0 - 0.05, y);
    if (xm + tw / 2.0 + 0.05 < x2) linea(t, EL_COTAS, xm + tw / 2.0 + 0.05, y, x2, y);
    for (double x : {x1, x2}) {   // the arrows, pointing outwards
        // The tip lies on the end point and the arrow's body reaches 0.15 towards the inside of
        // the span.
        const double dx = x == x1 ? 0.15 : -0.15;
        linea(t, EL_COTAS, x, y, x + dx, y + 0.02);
        linea(t, EL_COTAS, x + dx, y + 0.02, x + dx, y - 0.02);
        linea(t, EL_COTAS, x + dx, y - 0.02, x, y);
    }
}

// The dimension lines from the bottom up; answers the height they take.
double cotas(const etiqueta_t &t)
{
    const etv_t *e = t.e;
    const double h = alto(t, EL_COTAS), L = e->longitud / 100.0;
    double y = t.M + 0.05 + h / 2.0;
    const double m0 = medio_apoyo(e, 0), m1 = medio_apoyo(e, 1), v0 = vuelo(e, 0), v1 = vuelo(e, 1);
    // The ends of the overall line are held 0.1 inside the label. Only the drawing is limited; the
    // printed value still comes from the real lengths.
    const double x0 = std::max(0.1, t.xo - (m0 + v0) * t.esc), x1 = std::min(t.W - 0.1, t.xe + (m1 + v1) * t.esc);
    // The rows give overall length, distance between axes and clear span. With 5.00 between axes,
    // half supports of 0.15 and no overhang they read 5.30, 5.00 and 4.70.
    const struct {
        BOOL si;
        double a, b, valor;
    } lineas[3] = {{t.a->cota_total, x0, x1, L + m0 + m1 + v0 + v1},
                   {t.a->cota_ejes, t.xo, t.xe, L},
                   {t.a->cota_luz, t.xo + m0 * t.esc, t.xe - m1 * t.esc, L - m0 - m1}};
    double usado = 0.0;
    for (const auto &l : lineas) {
        // A row switched off takes no height, so the rows after it move down.
        if (!l.si) continue;
        cota(t, l.a, l.b, y, l.valor);
        y += h + 0.05;
        usado += h + 0.05;
    }
    return usado;
}

void seccion(const etiqueta_t &t, double ym)
{
    const etv_t *e = t.e;
    char s[64];
    if (t.a->unidades_cm) snprintf(s, sizeof s, "%dX%d", e->ancho, e->canto);
    else snprintf(s, sizeof s, "%.2f X %.2f", e->ancho / 100.0, e->canto / 100.0);
    std::string sec = s;
    // The second section is added only when both its width and its depth are given.
    if (e->ancho2 != 0 && e->canto2 != 0) {
        if (t.a->unidades_cm) snprintf(s, sizeof s, " + %dX%d", e->ancho2, e->canto2);
        else snprintf(s, sizeof s, " + %.2fX%.2f", e->ancho2 / 100.0, e->canto2 / 100.0);
        sec += s;
    }
    const double h = alto(t, EL_SECCION), xm = (t.xo + t.xe) / 2.0, tw = (double)sec.size() * h;
    texto(t, EL_SECCION, xm, ym, sec.c_str(), 14);
    // the slab band on both sides of the text, hatched
    const double y1 = ym - h / 2.0, y2 = ym + h / 2.0;
    for (auto [a, b] : {std::pair<double, double>{t.xo, xm - tw / 2.0 - 0.05}, {xm + tw / 2.0 + 0.05, t.xe}}) {
        // A section text that reaches past the axis leaves no band on that side. Skipping it also
        // ensures at least one hatch stroke below, so the division by n is defined.
        if (b - a <= 0.0) continue;
        linea(t, EL_FORJADO, a, y1, b, y1);
        linea(t, EL_FORJADO, a, y2, b, y2);
        // Rounding the count up and then dividing the band evenly makes the strokes fill it
        // exactly: a band of 1.00 gets 13 strokes of about 0.077 instead of 12.5 of 0.08.
        const int n = (int)std::ceil((b - a) / 0.08);
        const double paso = (b - a) / n;
        for (int k = 0; k < n; k++) linea(t, EL_FORJADO, a + k * paso, y1, a + (k + 1) * paso, y2);
    }
    for (auto [x, w] : {std::pair<double, uint16_t>{t.xo, e->anchoIzq}, {t.xe, e->anchoDer}}) {
        if (w == 0) continue;
        snprintf(s, sizeof s, "%d", w);
        texto(t, EL_SECCION, x, y1 - h, s, 14);
    }
    // The box number goes in a small frame in the lower left corner; 0 means there is none.
    if (e->numeroCaja != 0) {
        snprintf(s, sizeof s, "%d", e->numeroCaja);
        rectangulo(t, EL_SECCION, t.M, t.M, t.M + 2.0 * h, t.M + 1.5 * h);
        texto(t, EL_SECCION, t.M + h, t.M + 0.75 * h, s, 14);
    }
}

// The lattice row of a lattice joist beam above the section: the count in
// the middle ("%d CEL") and the end counts at the two axes ("%dCEL %d" with
// their value, "%d CEL" without), the left one from the origin axis and the
// right one up to the end axis.  Answers the height the row takes.
double celosias(const etiqueta_t &t, double y)
{
    const etv_t *e = t.e;
    // Other beam types take no height here, so their upper bars start directly above the section
    // block.
    if (e->tipoViga != 7) return 0.0;
    const double h = alto(t, EL_CELOSIAS), yt = y + h / 2.0;
    char s[48];
    if (e->numCelosias > 0) {
        snprintf(s, sizeof s, "%d CEL", e->numCelosias);
        texto(t, EL_CELOSIAS, (t.xo + t.xe) / 2.0, yt, s, 14);
    }
    const struct {
        uint8_t n;
        uint16_t valor;
        double x;
        BYTE just;
    } extremos[2] = {{e->numCelosiasIzq, e->valorCelosiasIzq, t.xo, 13}, {e->numCelosiasDer, e->valorCelosiasDer, t.xe, 15}};
    for (const auto &x : extremos) {
        if (x.n == 0) continue;
        if (x.valor != 0) snprintf(s, sizeof s, "%dCEL %d", x.n, x.valor);
        else snprintf(s, sizeof s, "%d CEL", x.n);
        texto(t, EL_CELOSIAS, x.x, yt, s, x.just);
    }
    // The row keeps its height even when all the counts are 0.
    return h + 0.05;
}

// Marks both support axes with a cross whose vertical arm clears the section block by one margin
// above and below.
void cruces(const etiqueta_t &t, double ym, double bloque)
{
    for (double x : {t.xo, t.xe}) {
        linea(t, EL_EJES, x, ym - (t.M + bloque), x, ym + t.M + bloque);
        linea(t, EL_EJES, x - t.M, ym, x + t.M, ym);
    }
}

// One bar row: its line from a to b at y and its text (at the start, the
// middle or the end).
void barra(const etiqueta_t &t, double a, double b, double y, const std::string &s, int donde)
{
    // Both ends are held 0.1 inside the label. A row left without length is dropped together with
    // its text.
    a = std::max(a, 0.1), b = std::min(b, t.W - 0.1);
    if (b <= a) return;
    linea(t, EL_BARRAS, a, y, b, y);
    const double h = alto(t, EL_TEXTO_BARRAS), yt = y + h / 2.0 + 0.02;
    if (donde < 0) texto(t, EL_TEXTO_BARRAS, a, yt, s.c_str(), 13);
    else if (donde > 0) texto(t, EL_TEXTO_BARRAS, b, yt, s.c_str(), 15);
    else texto(t, EL_TEXTO_BARRAS, (a + b) / 2.0, yt, s.c_str(), 14);
}

// Gives the length to print for a top bar at a support, by the chosen convention. For a bar of
// 1.50 with 0.20 of anchorage on a half support of 0.15 without overhang, the total is 1.70, the
// second option gives 1.62 and the length from the axis is 1.50. An unknown option is reported and
// treated as the last one.
double negativo_m(const etiqueta_t &t, const etv_barras_t &b, uint16_t anclaje, int lado)
{
    const double L = b.longitud / 100.0;
    switch (t.a->long_negativos_pata) {
    case ETIQ_LONG_TOTAL: return L + anclaje / 100.0;
    case ETIQ_LONG_DESDE_CARA: return L + medio_apoyo(t.e, lado) + vuelo(t.e, lado) - 0.03;
    case ETIQ_LONG_DESDE_EJE: return L;
    default: ASERTO_TEXTO(FALSO, "long_negativos_pata"); return L;
    }
}

// Stacks the upper rows upwards from y: mounting bars, then the bars at the two supports, then the
// upper bars drawn from axis to axis. y advances only for rows that hold bars, so no gaps are
// left.
void superiores(const etiqueta_t &t, double y)
{
    const etv_t *e = t.e;
    const double paso = 1.5 * alto(t, EL_TEXTO_BARRAS) + 0.05;
    if (e->numMontaje > 0) {
        // 0 draws the mounting bars without text, 1 leaves out their length, and other values
        // print it.
        const int m = t.a->texto_montaje;
        const std::string s = m == 0 ? "" : texto_barras(e->numMontaje, e->diametroMontaje,
                                                         detv_longitud_superior(e->longitudMontaje / 100.0), m != 1);
        barra(t, t.xo, t.xe, y, s, 0);
        y += paso;
    }
    for (int k = 0; k < 3; k++) {
        const etv_barras_t &i = e->negativosIzq[k], &d = e->negativosDer[k];
        // The left and right bars with the same index share one row, which is skipped only when
        // both are missing.
        if (i.numero == 0 && d.numero == 0) continue;
        if (i.numero > 0) {
            const double L = detv_longitud_superior(negativo_m(t, i, e->anclajeNegativosIzq[k], 0));
            // The line shows the stored length from the axis at the sketch's scale, while the text
            // carries the rounded length of the chosen convention, so the two may differ.
            barra(t, t.xo, t.xo + i.longitud / 100.0 * t.esc, y, texto_barras(i.numero, i.diametro, L, CIERTO), -1);
        }
        if (d.numero > 0) {
            const double L = detv_longitud_superior(negativo_m(t, d, e->anclajeNegativosDer[k], 1));
            barra(t, t.xe - d.longitud / 100.0 * t.esc, t.xe, y, texto_barras(d.numero, d.diametro, L, CIERTO), 1);
        }
        y += paso;
    }
    for (int k = 0; k < 3; k++) {
        const etv_barras_t &s = e->superiores[k];
        if (s.numero == 0) continue;
        const double L = detv_longitud_superior((s.longitud + e->anclajeSuperiores[k]) / 100.0);
        barra(t, t.xo, t.xe, y, texto_barras(s.numero, s.diametro, L, CIERTO), 0);
        y += paso;
    }
}

void inferiores(const etiqueta_t &t, double y)
{
    const etv_t *e = t.e;
    const double paso = 1.5 * alto(t, EL_TEXTO_BARRAS) + 0.05;
    const BOOL pretensada = e->tipoViga == 8;
    // For beam type 8 the first lower group is passed over and the rows start with the second.
    for (int k = pretensada ? 1 : 0; k < 3; k++) {
        const etv_barras_t &b = e->inferiores[k];
        if (b.numero == 0) continue;
        double po = e->prolongInfOrigen[k] / 100.0, pe = e->prolongInfExtremo[k] / 100.0;
        const double go = e->patillaInfOrigen[k] / 100.0, ge = e->patillaInfExtremo[k] / 100.0;
        // A first group with neither extensions nor hooks gets default extensions at supports that
        // have a width: half the width plus the overhang, less 3 cm. Between axes 5.00 apart, with
        // half supports of 0.15, the bar becomes 5.00 + 0.12 + 0.12 = 5.24, printed as 5.25.
        if (k == 0 && po == 0.0 && pe == 0.0 && go == 0.0 && ge == 0.0) {
            if (con_ancho(e, 0)) po = medio_apoyo(e, 0) + vuelo(e, 0) - 0.03;
            if (con_ancho(e, 1)) pe = medio_apoyo(e, 1) + vuelo(e, 1) - 0.03;
        }
        const double L = detv_longitud_inferior(b.longitud / 100.0 + po + pe + go + ge);
        const BOOL con_longitud = k != 0 || t.a->longitud_primera_inferior;
        double a = t.xo - po * t.esc, z = t.xe + pe * t.esc;
        // For type 8 the line runs between the support faces, whatever extensions went into the
        // printed length.
        if (pretensada) a = t.xo + medio_apoyo(e, 0) * t.esc, z = t.xe - medio_apoyo(e, 1) * t.esc;
        barra(t, a, z, y, texto_barras(b.numero, b.diametro, L, con_longitud), 0);
        // Repeats the limits that barra applied to its own copies, so that the hooks stand on the
        // ends of the line as drawn.
        a = std::max(a, 0.1), z = std::min(z, t.W - 0.1);
        if (go > 0.0) linea(t, EL_BARRAS, a, y, a, y + 0.1);
        if (ge > 0.0) linea(t, EL_BARRAS, z, y, z, y + 0.1);
        y -= paso;
    }
}

// A zone exists when it has closed stirrups (the product of the first two numbers) or loose legs
// (the product of the last two).
BOOL zona(const etv_estribos_t &z) { return z.ramas[0] * z.ramas[1] + z.ramas[2] * z.ramas[3] > 0; }

void estribos(const etiqueta_t &t, double y)
{
    const etv_t *e = t.e;
    const double D = t.xe - t.xo, h = alto(t, EL_TEXTO_ESTRIBOS);
    const BOOL medio = zona(e->estribos[2]);
    // With a middle zone each zone gets a third of the span; without one the two end zones get
    // half each.
    const double f = medio ? 1.0 / 3.0 : 0.5;
    for (int j = 0; j < 3; j++) {
        const etv_estribos_t &z = e->estribos[j];
        if (!zona(z)) continue;
        double a = t.xo, b = t.xo + f * D;
        if (j == 1) a = t.xe - f * D, b = t.xe;
        if (j == 2) {
            // A middle zone on its own spreads over the whole span.
            const BOOL solo = !zona(e->estribos[0]) && !zona(e->estribos[1]);
            a = solo ? t.xo : t.xo + D / 3.0, b = solo ? t.xe : t.xe - D / 3.0;
        }
        char s[32];
        // The count is rounded up: 150 at a spacing of 20 gives 8. A spacing of 0 gives a count of
        // 0 instead of a division by zero.
        const int n = z.separacion > 0 ? (int)std::ceil((double)z.longitud / z.separacion) : 0;
        snprintf(s, sizeof s, "%d", n);
        texto(t, EL_TEXTO_ESTRIBOS, a, y, s, 12);
        // a small section of the zone's stirrups after the count
        const int cerrados = z.ramas[0] * z.ramas[1], sueltas = z.ramas[2] * z.ramas[3];
        // A closed stirrup is sketched with two vertical strokes and a loose one with a single
        // stroke; a zone with only loose ones gets two more. One closed and one loose make 3. At
        // least 2 strokes are needed, since the spacing below divides by one less.
        int trazos = 2 * cerrados + sueltas + (cerrados == 0 ? 2 : 0);
        if (trazos < 2) trazos = 2;
        const double x0 = a + (double)strlen(s) * h + 0.05;
        // The sketch is as wide as the beam at the horizontal scale, but is kept within the first
        // half of the zone, after the count, to leave room for the diameter.
        const double ancho = std::min(e->ancho / 100.0 * t.esc, std::max(0.0, (b - a) / 2.0 - (x0 - a)));
        const double paso = ancho / (trazos - 1);
        for (int k = 0; k < trazos; k++) linea(t, EL_ESTRIBOS, x0 + k * paso, y - h / 2.0, x0 + k * paso, y + h / 2.0);
        if (cerrados > 0) {
            linea(t, EL_ESTRIBOS, x0, y + h / 2.0, x0 + ancho, y + h / 2.0);
            linea(t, EL_ESTRIBOS, x0, y - h / 2.0, x0 + ancho, y - h / 2.0);
        }
        texto(t, EL_TEXTO_ESTRIBOS, x0 + ancho + 0.05, y, diametro(z.diametro).c_str(), 10);
        snprintf(s, sizeof s, "C/%d", z.separacion);
        texto(t, EL_TEXTO_ESTRIBOS, x0 + ancho / 2.0, y - h - 0.03, s, 11);
    }
}

void nombres(const etiqueta_t &t)
{
    const double h = alto(t, EL_NOMBRES);
    // The longer name sets the radius for both circles, with three characters as the minimum: at a
    // height of 0.15 that is 0.18.
    const size_t n = std::max<size_t>({3, strlen(t.e->nombreOrigen), strlen(t.e->nombreExtremo)});
    const double r = 0.8 * h * (double)n / 2.0, y = t.H / 4.0;
    for (auto [x, s] : {std::pair<double, const char *>{r + h / 2.0, t.e->nombreOrigen},
                        {t.W - r - h / 2.0, t.e->nombreExtremo}}) {
        dibelpla_circulo(t.salida, x, y, r, t.el[EL_NOMBRES], t.s);
        texto(t, EL_NOMBRES, x, y, s, 14);
    }
}

}  // namespace

void detv_dibuja_etiqueta(vplan_salida_t *salida, const etv_t *e, const detv_ajustes_t *a, array_t *elementos,
                          const char *titulo, int32_t divEscala)
{
    ASERTO_TEXTO(e != NULL, "etv");
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(elementos);
    if (salida == NULL || e == NULL || a == NULL || elementos == NULL) return;
    etiqueta_t t = {};
    t.salida = salida, t.e = e, t.a = a;
    // A table with fewer elements, such as the envelope sheet's nine, is refused before the
    // constants index into it.
    if (arr_GetNumElementos(elementos) < EL_NUM) {
        ASERTO_TEXTO(FALSO, "(elemento) != NULL");
        return;
    }
    // All elements are fetched and checked before the first stroke, so a bad table leaves nothing
    // half drawn.
    for (int i = 0; i < EL_NUM; i++) {
        t.el[i] = static_cast<const elemento_plano_t *>(arr_GetPuntero(elementos, (uint32_t)i));
        ASERTO_TEXTO(t.el[i] != NULL, "(elemento) != NULL");
        if (t.el[i] == NULL) return;
    }
    t.s = divEscala >= 1 ? divEscala : 1;
    // Sheet millimetres become model metres: 200 by 100 mm at 1:50 is 10 by 5, with a margin of
    // 0.35.
    t.W = t.s * a->ancho_mm / 1000.0, t.H = t.s * a->alto_mm / 1000.0, t.M = t.s * 7.0 / 1000.0;
    // Each side keeps room for the half support and the overhang beyond the axis, and never less
    // than the margin.
    const double izq = std::max(t.M, vuelo(e, 0) + medio_apoyo(e, 0));
    const double der = std::max(t.M, vuelo(e, 1) + medio_apoyo(e, 1));
    const double L = e->longitud / 100.0;
    int zonas = 0;
    for (const etv_estribos_t &z : e->estribos) zonas += zona(z) ? 1 : 0;
    // A short beam is stretched to at least a quarter of the label's width, and further if its
    // stirrup zones need room for their texts.
    double dibujada = std::max(L, t.W / 4.0);
    if (zonas > 0)
        dibujada = std::max(dibujada, 4.0 * zonas * alto(t, EL_TEXTO_ESTRIBOS) + 2.0 * zonas * 0.1 + (zonas - 1) * 0.1);
    // The upper limit wins over the minimum widths and leaves at least one margin spare. In a
    // label 10 wide with side margins of 0.35, a beam of 5 keeps its length, while one of 20 is
    // drawn 8.95 long.
    dibujada = std::min(dibujada, t.W - t.M - izq - der);
    const double sobra = t.W - izq - der - dibujada;
    marco(t);
    cabecera(t, titulo);
    // Frame and header are already drawn, so a label without content can still be identified.
    // Written as negations, the tests also catch values that are not numbers, and a length of 0
    // never reaches the division that gives esc.
    if (!(dibujada > 0.0) || !(sobra > 0.0) || !(L > 0.0)) {   // the content does not fit the label
        aviso(t);
        return;
    }
    // The spare width is split evenly: in the case of the beam of 5 it is 4.30, which puts the
    // axes at 2.50 and 7.50 with a scale of 1.
    t.xo = sobra / 2.0 + izq, t.xe = t.xo + dibujada, t.esc = dibujada / L;
    const double ym = t.H / 2.0, bloque = alto(t, EL_SECCION) + 0.1;
    cruces(t, ym, bloque);
    seccion(t, ym);
    // celosias must run before the upper bars, because the height it returns pushes them up.
    const double fila = celosias(t, ym + alto(t, EL_SECCION) / 2.0 + 0.03);
    superiores(t, ym + bloque / 2.0 + 0.1 + fila);
    const double ye = ym - bloque / 2.0 - alto(t, EL_SECCION) - 0.1;
    if (zonas > 0) estribos(t, ye);
    // The lower bars start under the stirrup texts, or move up into that space when there are no
    // zones.
    const double yi = ye - (zonas > 0 ? 2.0 * alto(t, EL_TEXTO_ESTRIBOS) + 0.1 : 0.0);
    inferiores(t, yi);
    cotas(t);
    nombres(t);
    if (e->aviso) aviso(t);
}

void detv_dibuja_etiqueta_viga(vplan_salida_t *salida, int16_t indiceViga, int16_t alineacion, int16_t grupo,
                               int16_t planta, int16_t, int16_t, int16_t por_planta, const detv_ajustes_t *ajustes,
                               array_t *elementos, const char *titulo, int32_t divEscala)
{
    ASERTO_TEXTO(indiceViga > 0, "indiceViga > 0");
    if (indiceViga <= 0 || s_relleno == NULL) return;
    // A beam the callback identifies by alignment and group is left out without a report.
    if (s_muro_en_zapata != NULL && s_muro_en_zapata(alineacion, grupo)) return;
    // The record starts zeroed, so whatever the filling callback leaves untouched reads as absent:
    // no bars, no stirrups, no warning.
    etv_t *e = static_cast<etv_t *>(mem_calloc(1, sizeof(etv_t)));
    const char *t = obra_titulo_1(&vdefObra);
    copia_campo(e->titulo, sizeof e->titulo - 1, t);
    // toupper is defined only for unsigned char values and EOF, so the cast is needed for accented
    // letters where char is signed.
    for (char *c = e->titulo; *c != '\0'; c++) *c = (char)toupper((unsigned char)*c);
    detv_nombre_planta_o_grupo(por_planta, planta, grupo, e);
    // Nothing is drawn when the callback answers false; the record is released in both cases.
    if (s_relleno(e, alineacion, grupo, indiceViga)) detv_dibuja_etiqueta(salida, e, ajustes, elementos, titulo, divEscala);
    mem_free(e);
}
