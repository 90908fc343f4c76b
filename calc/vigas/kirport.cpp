#define MODULO_FUENTE "kirport (KIRVO)"

#include "kirport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "array.h"
#include "barra.h"
#include "datmater.h"
#include "estribo.h"
#include "obra.h"
#include "obcmb.h"
#include "obramat.h"
#include "pilport.h"
#include "portico.h"
#include "tramo.h"
#include "veassert.h"
#include "velkio.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigconv.h"
#include "vigcrea.h"
#include "vigfich.h"
#include "vigopc.h"
#include "vigreq.h"

/* ---------------------------------------------------------------- FLJ */

std::vector<int32_t> kir_bases_flj(const std::vector<kir_linea_portico_t> &lineas)
{
    std::vector<int32_t> b;
    int32_t base = 0;
    for (const kir_linea_portico_t &l : lineas) {
        b.push_back(base);
        base += 4 * (int32_t)l.tramos.size();
    }
    return b;
}

static void pon(std::vector<unsigned char> &v, const void *p, size_t n)
{
    const unsigned char *c = (const unsigned char *)p;
    v.insert(v.end(), c, c + n);   // the suite runs on little-endian machines only
}
template <typename T> static void pon(std::vector<unsigned char> &v, T x) { pon(v, &x, sizeof x); }

BOOL kir_graba_flj(const char *ruta, const std::vector<kir_linea_portico_t> &lineas)
{
    size_t total = 0;
    for (const kir_linea_portico_t &l : lineas) total += l.tramos.size();
    std::vector<unsigned char> v;
    pon<int16_t>(v, 1);
    v.resize(2 + 4 * total, 0);
    size_t k = 0;
    for (const kir_linea_portico_t &l : lineas) {
        const double *o = l.tramos.empty() ? nullptr : l.tramos[0].org;
        for (const kir_tramo_linea_t &t : l.tramos) {
            const int32_t pos = (int32_t)v.size();
            memcpy(&v[2 + 4 * k++], &pos, 4);
            // from the frame's first vertex: the node before the first span's offset
            const double d0 = l.tramos[0].apoyoOrg;
            const float ini = (float)(hypot(t.org[0] - o[0], t.org[1] - o[1]) + d0);
            const float fin = (float)(hypot(t.ext[0] - o[0], t.ext[1] - o[1]) + d0);
            pon(v, ini);
            pon(v, fin);
            pon<int16_t>(v, KIR_SECCIONES);
            pon(v, ini);
            pon<int16_t>(v, 1);
            pon<int8_t>(v, KIR_SECCIONES);
            pon<float>(v, (fin - ini) / (KIR_SECCIONES - 1));
            double mayor = 0.;
            for (int i = 0; i < KIR_SECCIONES; i++) mayor = fmax(mayor, fmax(fabs(t.mPerm[i]), fabs(t.mSobre[i])));
            const double escala = mayor > 0. ? 30000. / mayor : 1.;
            pon(v, escala);
            for (int i = 0; i < KIR_SECCIONES; i++) {
                pon<int16_t>(v, (int16_t)lround(t.mPerm[i] * escala));
                pon<int16_t>(v, (int16_t)lround(t.mSobre[i] * escala));
            }
            pon<int16_t>(v, 0);
        }
    }
    FILE *f = lc_fopen_sin_control(ruta, "wb");
    if (f == NULL) {
        aviso_interno("No se puede escribir el fichero de flechas %s", FALSO, ruta);
        return FALSO;
    }
    const BOOL bien = fwrite(v.data(), 1, v.size(), f) == v.size();
    const BOOL cerrado = fflush(f) == 0;
    lc_fclose(f);
    if (!bien || !cerrado) aviso_interno("No se puede escribir el fichero de flechas %s", FALSO, ruta);
    return bien && cerrado;
}

/* ---------------------------------------------------------------- LAJ */

static void pon_en(std::vector<unsigned char> &r, size_t o, float x) { memcpy(&r[o], &x, sizeof x); }
static void pon_en16(std::vector<unsigned char> &r, size_t o, int v)
{
    const int16_t x = (int16_t)std::max(-32768, std::min(32767, v));
    memcpy(&r[o], &x, sizeof x);
}

// The value at u (0..1 along the span) of 15 sections, linearly.
static double en_punto(const double *v, double u)
{
    const double x = u * (KIR_SECCIONES - 1);
    const int i = std::min((int)x, KIR_SECCIONES - 2);
    return v[i] + (x - i) * (v[i + 1] - v[i]);
}

BOOL kir_graba_laj(const char *ruta, const std::vector<kir_linea_portico_t> &lineas, std::vector<int32_t> *posiciones)
{
    const size_t R = 568;
    std::vector<unsigned char> v(2, 0);
    pon_en16(v, 0, 7);
    posiciones->clear();
    for (const kir_linea_portico_t &l : lineas) {
        posiciones->push_back((int32_t)v.size());
        const size_t cab = v.size();
        v.resize(cab + 6, 0);
        pon_en16(v, cab, (int)l.tramos.size());
        for (const kir_tramo_linea_t &t : l.tramos) {
            std::vector<unsigned char> r(R, 0);
            const double L = hypot(t.ext[0] - t.org[0], t.ext[1] - t.org[1]);
            const kir_envolvente_t &e = t.envolvente;
            pon_en16(r, 0, (int)lround(L * 100.));
            pon_en16(r, 2, (int)lround(t.b * 100.));
            pon_en16(r, 6, (int)lround(t.h * 100.));
            const double fyd = t.fyd * 0.1;                    // t/m2 to kp/cm2
            const double T = fmax(fabs(e.tmax), fabs(e.tmin)) * 1e5;
            for (int j = 0; j < 7; j++) {
                const double u = j / 6.;
                // t m to kp cm, hogging positive as the listing's rows take them
                pon_en(r, 224 + 4 * j, (float)(-en_punto(e.mmax, u) * 1e5));
                pon_en(r, 252 + 4 * j, (float)(-en_punto(e.mmin, u) * 1e5));
                pon_en(r, 280 + 4 * j, (float)(en_punto(e.vmax, u) * 1e3));   // t to kp
                pon_en(r, 308 + 4 * j, (float)(en_punto(e.vmin, u) * 1e3));
                pon_en(r, 512 + 4 * j, (float)T);
            }
            // cm2 x kp/cm2
            const float izq = (float)(t.areaSupIzq * fyd), der = (float)(t.areaSupDer * fyd), inf = (float)(t.areaInf * fyd);
            pon_en(r, 112, izq), pon_en(r, 112 + 24, der), pon_en(r, 168 + 12, inf);
            pon_en(r, 376, izq), pon_en(r, 376 + 8, der), pon_en(r, 400 + 4, inf);
            for (size_t g : {424, 448}) pon_en(r, g + 4, (float)(L / 2)), pon_en(r, g + 8, (float)L);
            // the extremes: each half's smallest moment, the span's largest
            int iz = 0, de = KIR_SECCIONES - 1, mx = 0;
            for (int i = 0; i < KIR_SECCIONES; i++) {
                if (2 * i <= KIR_SECCIONES - 1 && e.mmin[i] < e.mmin[iz]) iz = i;
                if (2 * i >= KIR_SECCIONES - 1 && e.mmin[i] < e.mmin[de]) de = i;
                if (e.mmax[i] > e.mmax[mx]) mx = i;
            }
            auto par = [&](size_t o, double valor, double pos) { pon_en(r, o, (float)valor), pon_en(r, o + 4, (float)pos); };
            const double paso = L / (KIR_SECCIONES - 1);
            auto cortante = [&](int i) { return fabs(e.vmax[i]) >= fabs(e.vmin[i]) ? e.vmax[i] : e.vmin[i]; };
            par(336, e.mmin[iz] * 1e5, iz * paso);
            par(344, cortante(0) * 1e3, 0.);
            par(352, e.mmax[mx] * 1e5, mx * paso);
            par(360, cortante(KIR_SECCIONES - 1) * 1e3, L);
            par(368, e.mmin[de] * 1e5, de * paso);
            par(482, fmax(e.mmax[0], 0.) * 1e5, 0.);
            par(490, fmax(e.mmax[KIR_SECCIONES - 1], 0.) * 1e5, L);
            pon_en(r, 540, (float)T);
            pon_en(r, 544, (float)T), pon_en(r, 548, (float)T), pon_en(r, 556, (float)L);
            pon_en(r, 560, (float)fyd), pon_en(r, 564, (float)fyd);
            v.insert(v.end(), r.begin(), r.end());
        }
    }
    FILE *f = lc_fopen_sin_control(ruta, "wb");
    if (f == NULL) {
        aviso_interno("No se puede escribir el fichero de resultados de vigas %s", FALSO, ruta);
        return FALSO;
    }
    const BOOL bien = fwrite(v.data(), 1, v.size(), f) == v.size();
    const BOOL cerrado = fclose(f) == 0;
    if (!bien || !cerrado) aviso_interno("No se puede escribir el fichero de resultados de vigas %s", FALSO, ruta);
    return bien && cerrado;
}

/* ---------------------------------------------------------------- frames */

// One kind of bar of a frame: the largest diameter the design chose for it
// over the frame's spans, with its anchorage.
static vig_diseno_tipo_t tipo_barra(double diametro, uint16_t acero, double anclaje)
{
    vig_diseno_tipo_t k{};
    k.diametro = diametro;
    k.ind_diam = 0;
    k.ind_acero = (int16_t)acero;
    // a job without its materials read keeps index 0
    const serie_diametros_t *s = acero < DatMater.numAceros ? dmater_serie_diametros_acero(acero) : NULL;
    for (uint16_t i = 0; s != NULL && i < s->numDiams && i < 32767; i++)
        if (fabs(dmater_diam_mm_diametro(s, i) / 1000. - diametro) < 1e-6) k.ind_diam = (int16_t)i;
    k.anclaje = anclaje;
    k.long_min_seg_pata = KIR_PATA_DIAMETROS * diametro;
    return k;
}

// The first span of the line whose length in the frame (from vertex to
// vertex) is shorter than its two side covers, which no bar fits (a beam a
// few centimetres long between a column's face and a wall); -1: none.
static long tramo_corto(const kir_linea_portico_t &l, double *lon)
{
    const kir_tramo_linea_t &t0 = l.tramos.front();
    const double x0 = t0.org[0], y0 = t0.org[1];
    const size_t n = l.tramos.size();
    std::vector<double> xs(n + 1, x0);
    for (size_t i = 0; i < n; i++) {
        const kir_tramo_linea_t &t = l.tramos[i];
        xs[i] = x0 + hypot(t.org[0] - x0, t.org[1] - y0) - t.apoyoOrg;
        xs[i + 1] = x0 + hypot(t.ext[0] - x0, t.ext[1] - y0) + t.apoyoExt;
    }
    for (size_t i = 0; i < n; i++)
        if (!(xs[i + 1] - xs[i] >= 2. * KIR_RECUBRIMIENTO)) {
            *lon = xs[i + 1] - xs[i];
            return (long)i;
        }
    return -1;
}

static struct portico *crea(obra_t *obra, const kir_linea_portico_t &l, int32_t base)
{
    // the line unfolded into the frame's plane: x the first vertex's x plus
    // the distance along the line, y the first vertex's y; the vertices at
    // the nodes, the spans' ends moved to the supports' faces by the offsets
    array_t *vertices = arr_Crear(0, elem_PUNTO3D, 0);
    array_t *tramos = arr_CrearPunteros();
    array_t *pilares = arr_CrearPunteros();
    const kir_tramo_linea_t &t0 = l.tramos.front();
    const double x0 = t0.org[0], y0 = t0.org[1];
    const size_t n = l.tramos.size();
    std::vector<double> xs(n + 1, x0), zs(n + 1, t0.org[2]);
    for (size_t i = 0; i < n; i++) {
        const kir_tramo_linea_t &t = l.tramos[i];
        xs[i] = x0 + hypot(t.org[0] - x0, t.org[1] - y0) - t.apoyoOrg;
        xs[i + 1] = x0 + hypot(t.ext[0] - x0, t.ext[1] - y0) + t.apoyoExt;
        zs[i] = t.org[2], zs[i + 1] = t.ext[2];
    }
    for (size_t j = 0; j <= n; j++) arr_AnyadirPunto3D(vertices, xs[j], y0, zs[j]);
    double diamInf = 0., diamSup = 0., lbInf = 0., lbSup = 0.;
    for (size_t i = 0; i < n; i++) {
        const kir_tramo_linea_t &t = l.tramos[i];
        const double lon = xs[i + 1] - xs[i];
        // bars at the check sections of the ends and of mid-span, stirrups
        // over the three thirds
        const double m = lon / 2.;
        const struct area inf[3] = {{0, 0, 0, 0}, {m, m, t.areaInf, 0}, {lon, lon, 0, 0}};
        const struct area sup[3] = {{0, 0, t.areaSupIzq, 0}, {m, m, 0, 0}, {lon, lon, t.areaSupDer, 0}};
        const struct area est[3] = {
            {0, lon / 3., t.areaEst, 0}, {lon / 3., 2. * lon / 3., t.areaEst, 0}, {2. * lon / 3., lon, t.areaEst, 0}};
        arr_AnyadirPuntero(tramos, tr_crea_tramo((uint16_t)i, vig_TRAMO_0, t.nombre, xs[i], y0, zs[i],
                                                 xs[i + 1], y0, zs[i + 1], t.b, t.h, 0, 0, 0, 0, 0, 0,
                                                 USHRT_MAX, USHRT_MAX, 0, 0, 0, 0, 0.03, 0.03, 0.03, lon, lon, 0,
                                                 0, sup, inf, est, FALSO));
        diamInf = fmax(diamInf, t.diamInf), diamSup = fmax(diamSup, t.diamSup);
        lbInf = fmax(lbInf, t.lbInf), lbSup = fmax(lbSup, t.lbSup);
    }
    // a column at each node whose bars stop at the faces of a support, as
    // wide as the offsets on its two sides (at the frame's ends the inner
    // side's offset on both), the beam's width across
    for (size_t j = 0; j <= n; j++) {
        double izq = j > 0 ? l.tramos[j - 1].apoyoExt : l.tramos[0].apoyoOrg;
        double der = j < n ? l.tramos[j].apoyoOrg : l.tramos[n - 1].apoyoExt;
        if (j == 0) izq = der;
        if (j == n) der = izq;
        if (!(izq + der > KIR_APOYO_MIN)) continue;
        const double b = l.tramos[j < n ? j : n - 1].b / 2.;
        array_t *idx = arr_Crear(0, elem_U_LONG, 0);
        if (j > 0) arr_AnyadirULong(idx, (uint32_t)(j - 1));
        if (j < n) arr_AnyadirULong(idx, (uint32_t)j);
        // the piece below reaching the beam's soffit: the frame details the beam, not the column
        const double x = xs[j], z = zs[j], zInf = z - l.tramos[j < n ? j : n - 1].h;
        arr_AnyadirPuntero(pilares, pil_crea((int16_t)arr_GetNumElementos(pilares), (int16_t)(j < n ? j : n - 1),
                                             j < n ? (uint16_t)j : USHRT_MAX, j > 0 ? (uint16_t)(j - 1) : USHRT_MAX,
                                             idx, pil_MUERE, FALSO, NULL, z, zInf, z, x - izq, x + der, y0 - b, y0 + b, x,
                                             x, y0 - b, y0 + b));
        arr_Destruir(idx);
    }
    // the design's stirrups over each span between the supports' faces,
    // hoops of two legs (a single leg for an odd count), the job's bar
    // steel as the bars'
    array_t *estribos = arr_CrearPunteros();
    for (size_t i = 0; i < n; i++) {
        const kir_tramo_linea_t &t = l.tramos[i];
        const double a = xs[i] + t.apoyoOrg, b = xs[i + 1] - t.apoyoExt;
        if (!(t.diamEst > 0. && t.sepEst > 0.001 && t.ramasEst > 0 && b - a > t.sepEst)) continue;
        const vig_diseno_tipo_t k = tipo_barra(t.diamEst, obra_indice_acero_barras_pilares(obra), 0.);
        arr_AnyadirPuntero(estribos, est_crea((int16_t)i, t.sepEst, a, b, a, b, 1, (int16_t)(t.ramasEst / 2), 1,
                                              (int16_t)(t.ramasEst % 2), t.diamEst, k.ind_diam, k.ind_acero, FALSO, FALSO));
    }
    // the bars the design chose span by span, and the frame's kind (the
    // largest diameters it chose) for the spans it chose none for (a kind
    // the design chose none for takes the other's)
    array_t *positivos = arr_CrearPunteros(), *montaje = arr_CrearPunteros(), *negativos = arr_CrearPunteros();
    if (!(diamInf > 0.)) diamInf = diamSup, lbInf = lbSup;
    if (!(diamSup > 0.)) diamSup = diamInf, lbSup = lbInf;
    if (diamInf > 0.) {
        vig_diseno_barras_t d{};
        // the steel of the line's bars, the design's (its diameters by their index in the steel's series)
        const uint16_t acero = l.tramos[0].acero;
        // the anchorages by bond position of the materials file, as a stored
        // frame's bars get them (vigconv.h): bottom bars in position I, top
        // bars in position II (the other way round in a foundation frame)
        const BOOL cim = l.grupo == 0 ? CIERTO : FALSO;
        const BOOL accDin = obra->datosCalc != NULL && obcmb_numHipRealDinamicas(obra->datosCalc) > 0 ? CIERTO : FALSO;
        auto tipo = [&](double diametro, double lb, int32_t clase) {
            vig_diseno_tipo_t k = tipo_barra(diametro, acero, lb);
            if (acero >= DatMater.numAceros || dmater_serie_diametros_acero(acero) == NULL ||
                fabs(dmater_diam_mm_diametro(dmater_serie_diametros_acero(acero), (uint16_t)k.ind_diam) / 1000. -
                     k.diametro) > 1e-6)
                return k;
            uint8_t anclCm = 0, longCm = 0;
            vig_anclaje_minimo(clase, acero, (uint16_t)k.ind_diam, obra->horm_forjados.indice,
                               obra->horm_forjados_cimentacion.indice, accDin, cim, &anclCm, &longCm);
            if (anclCm > 0) k.anclaje = anclCm / 100.;
            return k;
        };
        d.positivos = tipo(diamInf, lbInf, BARRA_POS);
        d.negativos = tipo(diamSup, lbSup, BARRA_NEG);
        std::vector<vig_diseno_vano_t> vanos(n);
        for (size_t i = 0; i < n; i++) {
            const kir_tramo_linea_t &t = l.tramos[i];
            vig_diseno_vano_t &v = vanos[i];
            v.positivos = d.positivos, v.negIzq = v.negDer = d.negativos;
            if (t.numInf > 0 && t.diamInf > 0.) v.positivos = tipo(t.diamInf, t.lbInf, BARRA_POS), v.numPos = (uint16_t)t.numInf;
            if (t.numSupIzq > 0 && t.diamSupIzq > 0.)
                v.negIzq = tipo(t.diamSupIzq, t.lbSup, BARRA_NEG), v.numNegIzq = (uint16_t)t.numSupIzq;
            if (t.numSupDer > 0 && t.diamSupDer > 0.)
                v.negDer = tipo(t.diamSupDer, t.lbSup, BARRA_NEG), v.numNegDer = (uint16_t)t.numSupDer;
        }
        d.montaje = d.negativos;
        d.min_barras = KIR_MIN_BARRAS;
        d.num_montaje = 0;
        d.fraccion_negativos = KIR_FRACCION_NEGATIVOS;
        d.rec = KIR_REC_EXTREMOS;
        d.cimentacion = l.grupo == 0 ? CIERTO : FALSO;
        d.vanos = vanos.data();
        vig_barras_requeridas(tramos, pilares, NULL, &d, positivos, montaje, negativos);
    }
    char nombre[32];
    snprintf(nombre, sizeof nombre, "P%u.%u", (unsigned)l.grupo, (unsigned)l.portico);
    const char *nombres[1] = {nombre};
    vig_entradas_portico_t e{};
    e.obra = obra;
    e.numNombres = 1;
    e.nombres = nombres;
    e.vertices = vertices;
    e.tramos = tramos;
    e.pilares = pilares;
    e.estribos_previos = estribos;
    e.positivos = positivos;
    e.montaje = montaje;
    e.negativos = negativos;
    e.recLat = e.recSup = e.recInf = KIR_RECUBRIMIENTO;
    e.sepHorMin = e.sepVerMin = 0.02;
    e.diams_anclaje = 10;
    e.LongMaxBarras = 12;
    e.posFicheroFlechas = base;
    e.esCimentacion = l.grupo == 0 ? CIERTO : FALSO;
    e.calcular_flechas = FALSO;
    e.errores = arr_CrearPunteros();
    struct portico *p = vig_crea_portico(&e);
    arr_Destruir(vertices);
    arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
    arr_DestruirPunteros(pilares, pil_libera);
    arr_DestruirPunteros(estribos, est_libera);
    arr_DestruirPunteros(positivos, bar_libera);
    arr_DestruirPunteros(montaje, bar_libera);
    arr_DestruirPunteros(negativos, bar_libera);
    arr_DestruirPunteros(e.errores, err_libera);
    return p;
}

BOOL kir_graba_porticos(obra_t *obra, uint16_t numGrupos, const std::vector<kir_linea_portico_t> &lineas,
                        std::vector<std::string> *rechazos)
{
    vig_borra_fichero_porticos(obra->nombre);
    if (!vig_abre_fichero_porticos(obra->nombre)) {
        aviso_interno("No se puede abrir el fichero de porticos de %s", FALSO, obra->nombre);
        return FALSO;
    }
    vig_graba_num_grupos(numGrupos > 0 ? (uint16_t)(numGrupos - 1) : 0);
    // the detailing options the frames were made with, for the frame
    // editor, the measurement and the labels
    struct opciones *opc = vig_opciones_defecto(obra->horm_forjados.indice, obra->horm_forjados_cimentacion.indice);
    BOOL bien = vig_graba_opciones(opc);
    vig_libera_opciones(opc);
    const std::vector<int32_t> bases = kir_bases_flj(lineas);
    std::vector<uint16_t> cuantos(numGrupos, 0);
    for (size_t i = 0; i < lineas.size() && bien; i++) {
        const kir_linea_portico_t &l = lineas[i];
        if (l.tramos.empty() || l.grupo >= numGrupos) continue;
        double lon = 0.;
        const long corto = tramo_corto(l, &lon);
        if (corto >= 0) {   // refused and named; the other frames go on
            char texto[256];
            snprintf(texto, sizeof texto,
                     "Portico %u del grupo %u: el tramo %s mide %.3f m entre sus apoyos, demasiado corto para armarlo; "
                     "el portico no se detalla",
                     (unsigned)l.portico, (unsigned)l.grupo, l.tramos[(size_t)corto].nombre, lon);
            if (rechazos != NULL) rechazos->push_back(texto);
            else aviso_interno("%s", FALSO, texto);
            continue;
        }
        struct portico *p = crea(obra, l, bases[i]);
        bien = p != NULL && vig_graba_portico(p, l.grupo, l.portico);
        if (p != NULL) vig_libera_portico(p);
        if (bien && l.portico > cuantos[l.grupo]) cuantos[l.grupo] = l.portico;
    }
    // the frame count of each group with frames
    for (uint16_t g = 0; bien && g < numGrupos && g < 1000; g++)
        if (cuantos[g] != 0) vig_graba_num_porticos_grupo(g, cuantos[g]);
    if (bien) bien = vig_guarda_fichero_porticos();
    vig_cierra_fichero_porticos();
    if (!bien) aviso_interno("No se pueden grabar los porticos de %s", FALSO, obra->nombre);
    return bien;
}
