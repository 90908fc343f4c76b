// medacero.cpp - the steel summary table (see medacero.h).
#define MODULO_FUENTE "medacero (ENTORNO)"
#include "medacero.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "capausr.h"
#include "datmater.h"
#include "medv.h"
#include "opcdib.h"
#include "plumytam.h"
#include "veassert.h"
#include "velkcapa.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan.h"
#include "vplan_primitivas.h"

namespace {

// Adds up steel lengths by grade and diameter and draws them, with weights, as a summary table in
// a plan file. A record starts empty in medacero_inicia, sized by the global DatMater catalog,
// takes its bar lengths, and is then compacted by medacero_agrupa, after which a position in it
// need not be a steel index. medacero_ordena turns the record into sorted rows with weights, and
// both measuring and drawing use those rows, so sizes and contents agree. The heading texts come
// from a message group that must be loaded around that work.
#define COMPONENTE_TABLAS 1543   // the common table's layer of legends and tables

// 0 "(m)", 1 "Total", 2 and 3 the first column's heading, 4 "Longitud", 5 "Peso", 6 "(kg)"
const uint16_t TEXTOS[7] = {281, 286, 289, 290, 291, 292, 293};
// The index counts within the loaded group, not the catalog, so this is valid only between
// msg_inic_textos_entorno with TEXTOS and msg_fin_textos.
#define TEXTO(i) msg_texto_grupo((i), __FILE__, __LINE__)

std::string sin_blancos_finales(const char *t)
{
    std::string s = t != nullptr ? t : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

double ancho_texto(const opcResumen_t *o, const char *t)
{
    double l = 0;
    vfont_longitud_texto(t != nullptr ? t : "", o->alto, o->ancho, o->letra, &l);
    return l;
}

// The integer part and the decimal part (from the point on) of a number's text.
void partes(const opcResumen_t *o, const char *t, double *entera, double *decimal)
{
    // The point belongs to the decimal part: "12.5" is measured as "12" and ".5". A text without a
    // point has a decimal width of 0.
    const char *p = strchr(t, '.');
    const std::string e = p != nullptr ? std::string(t, (size_t)(p - t)) : std::string(t);
    *entera = ancho_texto(o, e.c_str());
    *decimal = p != nullptr ? ancho_texto(o, p) : 0.;
}

std::string cabecera_peso(const opcResumen_t *o)
{
    std::string c = TEXTO(5);
    if (o->merma > 0) c += std::string("+") + medacero_texto_merma(o->merma) + "%";
    return c;
}

// Rows are ordered by steel name and then by absolute diameter index. The index is used because,
// compared as text, "10" would come before "8".
int compara(const medacero_fila_t &a, const medacero_fila_t &b)
{
    const int c = strcmp(a.nombreAcero, b.nombreAcero);
    if (c != 0) return c;
    return a.indDiamAbs < b.indDiamAbs ? -1 : a.indDiamAbs > b.indDiamAbs ? 1 : 0;
}

// Counts runs of equal names, so the rows must already be sorted: A, A, B gives 2, but A, B, A
// would give 3.
int32_t grados(const medacero_fila_t *f, int32_t n)
{
    int32_t g = n > 0 ? 1 : 0;
    for (int32_t i = 1; i < n; i++)
        if (strcmp(f[i].nombreAcero, f[i - 1].nombreAcero) != 0) g++;
    return g;
}

}   // namespace

opcResumen_t *medacero_crea_opciones(double merma)
{
    opcdib_t od = {};
    opcdib_lee(&od);
    opcResumen_t *o = static_cast<opcResumen_t *>(mem_calloc(1, sizeof(opcResumen_t)));
    plumytam_altura_texto(50, (int16_t)od.tam_rotulo1, &o->alto);
    o->ancho = 0.8 * o->alto;
    o->sepY = o->sepX = 0.002;
    o->letra = 0;
    o->merma = merma;
    o->pesoEspecifico = 7.85;
    capas_t comun = {};
    capa_lee_capas_usuario(CAPAS_COMUNES, &comun);
    dcpcapa_inicializa(&o->opcCapa, COMPONENTE_TABLAS, &comun);
    capa_libera_capas(&comun);
    return o;
}

void medacero_libera_opciones(opcResumen_t *opciones)
{
    if (opciones == nullptr) return;
    if (opciones->opcCapa.nombre != nullptr) dcpcapa_libera(&opciones->opcCapa);
    mem_free(opciones);
}

// Overwrites the counts and array pointers without releasing what they held, so it is for a fresh
// or released record. The table names are not touched, which lets callers set them first. Lengths
// are stored as aceros[diameter].longitud[steel].
void medacero_inicia(medicion_aceros_t *m)
{
    ASERTO_TEXTO(m != nullptr, "mediAceros != NULL");
    if (m == nullptr) return;
    m->numAceros = DatMater.numAceros;
    m->numDiams = DatMater.numDiamsAbs;
    m->indAcero = m->numAceros > 0 ? static_cast<uint16_t *>(mem_calloc((size_t)m->numAceros, sizeof(uint16_t))) : nullptr;
    // Position and steel index are the same at first; contgrup_llena_medicion depends on that when
    // it adds by e.indAcero.
    for (int32_t j = 0; j < m->numAceros; j++) m->indAcero[j] = (uint16_t)j;
    m->aceros = m->numDiams > 0
                    ? static_cast<medicion_diametro_t *>(mem_calloc((size_t)m->numDiams, sizeof(medicion_diametro_t)))
                    : nullptr;
    for (int32_t k = 0; k < m->numDiams; k++)
        m->aceros[k].longitud =
            m->numAceros > 0 ? static_cast<double *>(mem_calloc((size_t)m->numAceros, sizeof(double))) : nullptr;
}

void medv_inicia_medicion_vigas(medicion_aceros_t *m, const char *nombre)
{
    if (m == nullptr) return;
    m->nombreTabla1 = cad_duplica(sin_blancos_finales(nombre).c_str());
    static const uint16_t RESUMEN[1] = {630};
    msg_inic_textos_entorno(1, RESUMEN);
    m->nombreTabla2 = cad_duplica(msg_texto_grupo(0, __FILE__, __LINE__));
    msg_fin_textos();
    medacero_inicia(m);
}

// Returns how many bars were left out; the others are added even when some fail.
int32_t contgrup_llena_medicion(medicion_aceros_t *m, const char *nombre1, const char *nombre2, int32_t numBarrasMedi,
                                const entrada_barra_t *barras)
{
    if (m == nullptr) return 0;
    m->nombreTabla1 = cad_duplica(sin_blancos_finales(nombre1).c_str());
    m->nombreTabla2 = nombre2 != nullptr ? cad_duplica(nombre2) : nullptr;
    medacero_inicia(m);
    int32_t fuera = 0;
    // The record is compacted here too, so that an empty list ends with no steels and null arrays,
    // as it would after the loop.
    if (numBarrasMedi <= 0 || barras == nullptr) {   // no bars
        medacero_agrupa(m);
        return 0;
    }
    for (int32_t j = 0; j < numBarrasMedi; j++) {
        const entrada_barra_t &e = barras[j];
        char motivo[160];
        if (!medv_entrada_valida(&e, motivo, sizeof motivo) || e.indAcero >= m->numAceros) {
            if (fuera++ == 0)
                aviso_interno("Resumen de acero de %s: la barra %d queda fuera (%s)", FALSO, m->nombreTabla1,
                              (int)j + 1, motivo);
            continue;
        }
        const uint16_t k = dmater_ind_diam_abs(e.indAcero, e.indDiam);
        if (k >= m->numDiams) {
            fuera++;
            continue;
        }
        m->aceros[k].usado = 1;
        // The division turns centimetres into metres: 4 bars of 350 add 14.0.
        m->aceros[k].longitud[e.indAcero] += (double)e.numBarras * (double)medv_longitud_barra(&e) / 100.0;
    }
    // Must follow the loop, since it shifts columns and e.indAcero could then point at another
    // steel.
    medacero_agrupa(m);
    return fuera;
}

void medacero_agrupa(medicion_aceros_t *m)
{
    if (m == nullptr) return;
    // Adds columns with the same steel index into the first of them and zeroes the rest, which the
    // next loop then removes. Straight after medacero_inicia the indices are all different and
    // nothing is merged.
    for (int32_t i = 0; i < m->numAceros; i++)
        for (int32_t j = i + 1; j < m->numAceros; j++) {
            if (m->indAcero[i] != m->indAcero[j]) continue;
            for (int32_t k = 0; k < m->numDiams; k++) {
                m->aceros[k].longitud[i] += m->aceros[k].longitud[j];
                m->aceros[k].longitud[j] = 0;
            }
        }
    // Drops columns that are zero for all diameters, without advancing i, because the next column
    // has moved into the gap. Lengths 0, 5, 0, 3 end as 5, 3 with numAceros 2; the arrays keep
    // their allocated size.
    for (int32_t i = 0; i < m->numAceros;) {
        BOOL vacia = CIERTO;
        for (int32_t k = 0; k < m->numDiams && vacia; k++) vacia = m->aceros[k].longitud[i] == 0.;
        if (!vacia) {
            i++;
            continue;
        }
        for (int32_t k = 0; k < m->numDiams; k++)
            memmove(m->aceros[k].longitud + i, m->aceros[k].longitud + i + 1,
                    sizeof(double) * (size_t)(m->numAceros - i - 1));
        memmove(m->indAcero + i, m->indAcero + i + 1, sizeof(uint16_t) * (size_t)(m->numAceros - i - 1));
        m->numAceros--;
    }
    if (m->numAceros == 0) {   // the NULL states of an empty record
        for (int32_t k = 0; k < m->numDiams; k++) {
            mem_free(m->aceros[k].longitud);
            m->aceros[k].longitud = nullptr;
        }
        if (m->indAcero != nullptr) mem_free(m->indAcero);
        m->indAcero = nullptr;
    }
}

void medacero_libera(medicion_aceros_t *m)
{
    if (m == nullptr) return;
    ASERTO_TEXTO(m->nombreTabla1 != nullptr, "mediAceros->nombreTabla1 != NULL");
    if (m->nombreTabla1 != nullptr) cad_libera(m->nombreTabla1);
    if (m->nombreTabla2 != nullptr) cad_libera(m->nombreTabla2);
    for (int32_t k = 0; m->aceros != nullptr && k < m->numDiams; k++)
        if (m->aceros[k].longitud != nullptr) mem_free(m->aceros[k].longitud);
    if (m->aceros != nullptr) mem_free(m->aceros);
    if (m->indAcero != nullptr) mem_free(m->indAcero);
    *m = medicion_aceros_t{};
}

// Looks the absolute diameter up in the steel's own series, because the name lookup wants the
// position there. The name can thus depend on the diameter, and the table groups its rows by name,
// not by steel index.
const char *medacero_nombre_acero(uint16_t indAcero, uint16_t indDiamAbs)
{
    ASERTO_TEXTO(indAcero < DatMater.numAceros, "indAcero < DatMater.numAceros");
    ASERTO_TEXTO(indDiamAbs < DatMater.numDiamsAbs, "indDiamAbs < DatMater.numDiamsAbs");
    if (indAcero >= DatMater.numAceros || indDiamAbs >= DatMater.numDiamsAbs) return "";
    const serie_diametros_t *s = dmater_serie_diametros_acero(indAcero);
    for (uint16_t d = 0; s != nullptr && d < s->numDiams; d++)
        if (s->diam[d].indDiamAbs == indDiamAbs) {
            const char *n = dmater_nombre_acero_dif(indAcero, d);
            return n != nullptr ? n : "";
        }
    ASERTO_TEXTO(FALSO, "d < DatMater.serie[serie].numDiams");
    return "";
}

// Whole numbers lose their decimals: 5 gives "5" and 7.5 gives "7.5". The buffer is static, so the
// next call overwrites the text.
const char *medacero_texto_merma(double merma)
{
    static char b[32];
    snprintf(b, sizeof b, merma != std::floor(merma) ? "%.1f" : "%.0f", merma);
    return b;
}

// Returns null with a count of 0 when there are no rows. Otherwise the caller frees the array with
// mem_free, but not the names in it, which are borrowed pointers.
medacero_fila_t *medacero_ordena(const medicion_aceros_t *m, const opcResumen_t *o, int32_t *num)
{
    *num = 0;
    if (m == nullptr || o == nullptr) return nullptr;
    std::vector<medacero_fila_t> v;
    for (int32_t j = 0; j < m->numAceros; j++)
        for (int32_t k = 0; k < m->numDiams; k++) {
            const double l = m->aceros[k].longitud[j];
            if (!m->aceros[k].usado || !(l > 0)) continue;
            const diametro_t *d = dmater_diametro_abs((uint16_t)k);
            // Metres times area in square metres times density, plus the merma. For 100 m of
            // 0.000113 m2 at 7.85 and 10 % it gives 97.58, which then becomes 98.
            double peso = l * o->pesoEspecifico * (d != nullptr ? d->area_m2 : 0.) * 1000. * (1. + o->merma / 100.);
            // Rounds to whole kilograms, so subtotals add rounded figures. Weights up to 0.5 are
            // left alone: 0.3 would become 0 and break the drawing code's check that a weight is
            // above zero.
            if (peso > 0.5) peso = std::floor(peso + 0.5);
            v.push_back({medacero_nombre_acero(m->indAcero[j], (uint16_t)k),
                         d != nullptr && d->nombre != nullptr ? d->nombre : "", k, peso, l});
        }
    std::stable_sort(v.begin(), v.end(), [](const medacero_fila_t &a, const medacero_fila_t &b) { return compara(a, b) < 0; });
    if (v.empty()) return nullptr;
    medacero_fila_t *r = static_cast<medacero_fila_t *>(mem_calloc(v.size(), sizeof(medacero_fila_t)));
    std::copy(v.begin(), v.end(), r);
    *num = (int32_t)v.size();
    return r;
}

namespace {

// A to D are the column widths and n the number of rows. g counts the different steel names, and
// from 2 on the table gets a row for the grand total.
struct medidas_t {
    double ancho = 0, alto = 0, A = 0, B = 0, C = 0, D = 0, anchoDiam = 0;
    int32_t n = 0, g = 0;
};

// The sizes with the text group pushed.
medidas_t medidas(const opcResumen_t *o, const medicion_aceros_t *m)
{
    medidas_t r;
    const double h = o->alto, s = o->sepY, mx = o->sepX;
    double a = m->nombreTabla2 != nullptr ? ancho_texto(o, (std::string(TEXTO(2)) + " " + TEXTO(3)).c_str())
                                          : std::max(ancho_texto(o, TEXTO(2)), ancho_texto(o, TEXTO(3)));
    a = std::max(a, ancho_texto(o, m->nombreTabla1));
    if (m->nombreTabla2 != nullptr) a = std::max(a, ancho_texto(o, m->nombreTabla2));
    for (int32_t j = 0; j < m->numAceros; j++)
        for (int32_t k = 0; k < m->numDiams; k++) {
            if (!m->aceros[k].usado || !(m->aceros[k].longitud[j] > 0)) continue;
            const double wg = ancho_texto(o, medacero_nombre_acero(m->indAcero[j], (uint16_t)k));
            const diametro_t *d = dmater_diametro_abs((uint16_t)k);
            const double wd = ancho_texto(o, d != nullptr ? d->nombre : "");
            a = std::max({a, wg, wg + wd + 2 * mx});
            r.anchoDiam = std::max(r.anchoDiam, wd);
        }
    int32_t n = 0;
    medacero_fila_t *f = medacero_ordena(m, o, &n);
    r.n = n;
    r.g = grados(f, n);
    if (f != nullptr) mem_free(f);
    r.A = mx + a;
    r.B = ancho_texto(o, TEXTO(4)) + mx;
    r.C = ancho_texto(o, cabecera_peso(o).c_str()) + mx;
    // A single row is its own total, so the fourth column gets no width and is not drawn.
    r.D = n >= 2 ? ancho_texto(o, TEXTO(1)) + mx : 0.;
    r.ancho = r.A + r.B + r.C + r.D;
    // The heading takes 2s + 3h, each row s + h, and the grand total one more row. With h 3, s 2,
    // three rows and two names: 13 + 15 + 5 = 33.
    r.alto = 2 * s + 3 * h + n * (s + h) + (r.g >= 2 ? s + h : 0.);
    return r;
}

// Numbers of a column drawn with their decimal points on one vertical.
struct columna_numeros_t {
    // Widest integer and decimal parts seen so far; the column's texts must all pass through mide
    // before the first dibuja, or the points shift between rows.
    double entera = 0, decimal = 0;
    void mide(const opcResumen_t *o, const char *t)
    {
        double e, d;
        partes(o, t, &e, &d);
        entera = std::max(entera, e);
        decimal = std::max(decimal, d);
    }
    void dibuja(vplan_salida_t *sal, const opcResumen_t *o, double centro, double y, const char *t) const
    {
        double e, d;
        partes(o, t, &e, &d);
        // The point sits at centro + (entera + decimal) / 2 - decimal, and d puts the text's end
        // beyond it. With widths 6 and 2 around 20 the point is at 22: two units of decimals end
        // at 24, a whole number at 22.
        vplan_texto(sal, t, centro + (entera + decimal) / 2 - decimal + d, y, 15, o->alto, o->ancho, 1, 0, o->letra);
    }
};

}   // namespace

void medacero_dimensiones(const opcResumen_t *o, const medicion_aceros_t *m, double *anchoTabla, double *altoTabla,
                          double *anchoA, double *anchoB, double *anchoC, double *anchoD)
{
    msg_inic_textos_entorno(7, TEXTOS);
    const medidas_t r = medidas(o, m);
    msg_fin_textos();
    *anchoTabla = r.ancho;
    *altoTabla = r.alto;
    *anchoA = r.A;
    *anchoB = r.B;
    *anchoC = r.C;
    *anchoD = r.D;
}

// The sizes stay 0 on failure and are set only once the file is closed. funcNombre, when given,
// builds the path; otherwise dirBase and nombreObra are both needed.
BOOL medacero_dibuja_tabla(const char *dirBase, const char *nombreObra, obra_t *obra, const char *nombreBase,
                           opcResumen_t *o, const medicion_aceros_t *m, double *anchoTabla, double *altoTabla,
                           medacero_nombre_fpl_t funcNombre)
{
    *anchoTabla = *altoTabla = 0;
    if (o == nullptr || m == nullptr || nombreBase == nullptr) return FALSO;
    char ruta[VELK_MAX_PATH] = "";
    if (funcNombre != nullptr) {
        funcNombre(dirBase, nombreObra, nombreBase, obra, ruta);
    } else {
        ASERTO_TEXTO(obra == nullptr, "obra == NULL");
        ASERTO_TEXTO(nombreObra != nullptr, "nombreObra != NULL");
        ASERTO_TEXTO(dirBase != nullptr, "dirBase != NULL");
        if (dirBase == nullptr || nombreObra == nullptr) return FALSO;
        vplan_nombre_fichero_plano(dirBase, nombreObra, nombreBase, ruta);
    }
    if (ruta[0] == '\0') return FALSO;
    msg_inic_textos_entorno(7, TEXTOS);
    const medidas_t r = medidas(o, m);
    vplan_salida_t *sal = vplan_crea_salida_fpl(ruta);
    if (sal == nullptr) {
        msg_fin_textos();
        aviso_interno("No se puede escribir el resumen de acero en %s", FALSO, ruta);
        return FALSO;
    }
    dcpcapa_reinicia(&o->opcCapa);
    dcpcapa_activa_capa(sal, &o->opcCapa);
    const double h = o->alto, s = o->sepY, mx = o->sepX, W = r.ancho, H = r.alto;
    const double A = r.A, B = r.B, C = r.C, D = r.D;
    auto texto = [&](const std::string &t, double x, double y, BYTE j) {
        vplan_texto(sal, t.c_str(), x, y, j, h, o->ancho, 1, 0, o->letra);
    };
    vplan_linea(sal, 0, 0, W, 0);
    vplan_linea(sal, W, 0, W, H);
    vplan_linea(sal, W, H, 0, H);
    vplan_linea(sal, 0, H, 0, 0);
    // Without a fourth column A + B + C equals W, so the test below keeps that line from being
    // drawn over the frame.
    for (double x : {A, A + B, A + B + C})
        if (x < W) vplan_linea(sal, x, 0, x, H);
    const int32_t filas = r.g < 2 ? r.n : r.n + 1;
    const double y0 = filas * (s + h);
    vplan_linea(sal, 0, y0, W, y0);
    // Height of the middle heading line and the distance to the lines above and below it. With h
    // 3, s 2 and y0 20 they are 25.6 and about 3.73.
    const double ym = y0 + 1.2 * h + s, d = (2 * s + 2.4 * h) / 3;
    if (m->nombreTabla2 != nullptr) {
        texto(std::string(TEXTO(2)) + " " + TEXTO(3), A / 2, ym + d, 5);
        texto(m->nombreTabla1, A / 2, ym, 5);
        texto(m->nombreTabla2, A / 2, ym - d, 5);
    } else {
        texto(TEXTO(2), A / 2, ym + d, 5);
        texto(TEXTO(3), A / 2, ym, 5);
        texto(m->nombreTabla1, A / 2, ym - d, 5);
    }
    texto(TEXTO(4), A + B / 2, ym + d, 5);
    texto(TEXTO(0), A + B / 2, ym, 5);
    texto(cabecera_peso(o), A + B + C / 2, ym + d, 5);
    texto(TEXTO(6), A + B + C / 2, ym, 5);
    if (r.n >= 2) texto(TEXTO(1), A + B + C + D / 2, ym, 5);

    int32_t n = 0;
    medacero_fila_t *f = medacero_ordena(m, o, &n);
    char b[64];
    columna_numeros_t cl, cp, ct;
    std::vector<double> subtotales;
    double total = 0;
    for (int32_t i = 0; i < n; i++) {
        snprintf(b, sizeof b, "%.1lf", f[i].longitud);
        cl.mide(o, b);
        snprintf(b, sizeof b, "%.0lf", f[i].peso);
        cp.mide(o, b);
    }
    // the subtotals (and the grand total) measured for column D
    for (int32_t i = 0; i < n; i++) {
        total += f[i].peso;
        if (i + 1 == n || strcmp(f[i + 1].nombreAcero, f[i].nombreAcero) != 0) {
            double sub = 0;
            // Walks back to the start of the run of equal names. Weights 12 and 30 of one steel
            // and 8 of another give subtotals 42 and 8, and a total of 50.
            for (int32_t k = i; k >= 0 && strcmp(f[k].nombreAcero, f[i].nombreAcero) == 0; k--) sub += f[k].peso;
            snprintf(b, sizeof b, "%.0lf", sub);
            ct.mide(o, b);
        }
    }
    snprintf(b, sizeof b, "%.0lf", total);
    ct.mide(o, b);
    // Each row drops by s + h from here. When there is a grand total row, y has come down to s
    // after the last steel row, which is the height used for it.
    double y = y0 - h, sub = 0;
    for (int32_t i = 0; i < n; i++) {
        ASERTO_TEXTO(f[i].longitud > 0., "ordenar[ord].longitud > 0.");
        ASERTO_TEXTO(f[i].peso > 0., "ordenar[ord].peso > 0.");
        if (i == 0 || strcmp(f[i].nombreAcero, f[i - 1].nombreAcero) != 0) {
            texto(f[i].nombreAcero, mx / 2, y, 4);
            sub = 0;
        }
        texto(f[i].nombreDiam, A - r.anchoDiam - mx / 2, y, 4);
        snprintf(b, sizeof b, "%.1lf", f[i].longitud);
        cl.dibuja(sal, o, A + B / 2, y, b);
        snprintf(b, sizeof b, "%.0lf", f[i].peso);
        cp.dibuja(sal, o, A + B + C / 2, y, b);
        sub += f[i].peso;
        // The subtotal goes on the last row of its steel, where sub is complete.
        if (r.n >= 2 && (i + 1 == n || strcmp(f[i + 1].nombreAcero, f[i].nombreAcero) != 0)) {
            snprintf(b, sizeof b, "%.0lf", sub);
            ct.dibuja(sal, o, A + B + C + D / 2, y, b);
        }
        y -= s + h;
    }
    if (r.g >= 2) {
        vplan_linea(sal, 0, h + s, W, h + s);
        texto(TEXTO(1), mx / 2, s, 4);
        snprintf(b, sizeof b, "%.0lf", total);
        ct.dibuja(sal, o, A + B + C + D / 2, s, b);
    }
    if (f != nullptr) mem_free(f);
    vplan_cierra_salida(sal);
    msg_fin_textos();
    *anchoTabla = W;
    *altoTabla = H;
    return CIERTO;
}
