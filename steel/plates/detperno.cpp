// detperno.cpp - the anchor-bolt detail (see detperno.h).
#include "detperno.h"

// Draws a vertical section through one anchor bolt on a vplan channel, from the bolt's end up to
// its connection and then the concrete and mortar around it. The drawing entry first runs the same
// argument check that callers can ask for separately; both take their sizes from one helper, so
// the limits apply to what is really drawn. Coordinates stay in model metres and are divided by
// the divisor at the channel calls, except for dimensions, which take metres and the divisor.
// Layer A is the resting layer: helpers that switch to B or C put it back.
#define MODULO_FUENTE "detperno (PLACANCL)"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "acerolam.h"
#include "array.h"
#include "convers.h"
#include "datmater.h"
#include "dibpl3d.h"
#include "dlginfo.h"
#include "listancl.h"
#include "plumytam.h"
#include "vcota.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vobjdib.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// The byte A2 is the accented o of the DOS code pages 437 and 850. The hex escape ends there
// because the n that follows is not a hexadecimal digit; a letter from a to f in that place would
// be swallowed by it.
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"
#define ELEMENTO_HORMIGON 0.008   // sheet units
#define SEPARACION_MORTERO 0.01   // m

namespace {

// Turns a message that cannot be found into an empty string, because the results go straight into
// %s formats and text calls.
const char *texto(uint16_t n)
{
    const char *t = msg_texto(LISTANCL_CATALOGO, n);
    return t != NULL ? t : "";
}

// The table gives millimetres and the detail works in metres: 20 mm becomes 0.02. Both indices
// must already have been checked.
double diametro(uint16_t acero, uint32_t diam)
{
    return 0.001 * acerolam_diametro_nominal_perno_anclaje_mm(acero, diam);
}

struct medidas_t {
    double d, r, La, L, semiancho, yb, ya;
};

// Example for a bent bar with d = 0.02, length 0.8, mortar 0.03 and plate 0.02: r = 0.05, La =
// min(0.8, 7 x 0.07) = 0.49, L = 0.49 + 0.07 + 0.03 + 0.02 + 0.02 = 0.63 and semiancho = 9.5 d =
// 0.19.
medidas_t medidas(double espesor, double d, int32_t tipo, double longitud, int32_t disposicion, double mortero)
{
    medidas_t m{};
    m.d = d;
    m.r = 2.5 * d;
    m.La = std::min(longitud, 7.0 * (d + m.r));
    // L serves to centre the detail on y0 and to bound its size. The top of the bolt is placed
    // later from the plate's upper face, according to the connection.
    m.L = m.La + (tipo != 0 ? m.r + d : 0.0) + (disposicion == 1 ? mortero : 0.0) + espesor + d;
    // Half width of 7 d, 9.5 d or 11 d for straight, bent and hooked ends. The bend reaches 5 d
    // from the axis and the hook 6.5 d, so both keep 4.5 d of concrete beyond the steel.
    m.semiancho = 5 * d + (tipo == 0 ? 2 * d : tipo == 1 ? 2 * d + m.r : d + 2 * m.r);
    m.semiancho = std::max(m.semiancho, 0.05);
    return m;
}

}   // namespace

// The order matters: the steel and diameter indices are checked before the diameter is looked up,
// and the kinds before the sizes are derived from them. The concrete index is checked here because
// the drawing later indexes the materials with it directly.
const char *detperno_motivo_rechazo(double espesor, uint16_t acero, uint32_t diam, int32_t tipo, double longitud,
                                    int32_t disposicion, double mortero, int32_t union_pp, uint16_t hormigon)
{
    // The ranges are written as negated acceptances so that a NaN, for which every comparison is
    // false, is rejected too.
    if (!(espesor > 0.0001 && espesor < 1)) return "plate thickness";
    if (DatMater.aceros_pernos_anclaje == NULL || acero >= arr_GetNumElementos(DatMater.aceros_pernos_anclaje) ||
        diam >= acerolam_num_diametros_perno_anclaje(acero))
        return "bolt steel or diameter";
    const double d = diametro(acero, diam);
    if (!(d > 0.0005)) return "bolt diameter";
    if (tipo < 0 || tipo > 2) return "anchorage kind";
    if (union_pp < 0 || union_pp > 1) return "connection";
    if (disposicion < 0 || disposicion > 1) return "disposition";
    if (!(std::isfinite(longitud) && longitud > 0.0)) return "anchorage length";
    if (disposicion == 1 ? !(mortero > 0.0001 && mortero < 10) : !(std::fabs(mortero) < 0.00001))
        return "mortar thickness";
    if (hormigon >= DatMater.numHorms || DatMater.hormigon == NULL) return "concrete";
    const medidas_t m = medidas(espesor, d, tipo, longitud, disposicion, mortero);
    if (!(m.L > 0.01 && m.L < 10)) return "bolt length";
    if (!(d < 2 * m.semiancho)) return "bolt wider than the detail";
    return NULL;
}

void detperno_dibuja_detalle(vplan_salida_t *s, double espesor, uint16_t acero, uint32_t diam, int32_t tipo,
                             double longitud, int32_t disposicion, double mortero, int32_t union_pp, uint16_t D,
                             double x0, double y0, uint16_t hormigon, BYTE capa_a, BYTE capa_b, BYTE capa_c)
{
    if (s == NULL) return;
    // The divisor divides every coordinate below, so 0 is raised to 1.
    if (D < 1) D = 1;
    const double e = (double)D;
    double h1 = 0.0;
    const BYTE pluma1 = plumytam_altura_texto(D, 1, &h1);
    if (const char *motivo = detperno_motivo_rechazo(espesor, acero, diam, tipo, longitud, disposicion, mortero,
                                                     union_pp, hormigon)) {
        if (vplan_salida(s) == SALIDA_LIMITES)
            di_DlogInfo("Detalle del perno de la placa de %s no dibujado: %s", dibpl3d_referencia_actual(), motivo);
        vplan_pon_capa(s, capa_c);
        vplan_texto(s, NO_DISPONIBLE, x0 / e, y0 / e, 7, h1, 0.8 * h1, 1., 0., 0);
        return;
    }
    const double d = diametro(acero, diam);
    const medidas_t m = medidas(espesor, d, tipo, longitud, disposicion, mortero);
    const double r = m.r, B2 = m.semiancho;
    // yb is the lowest point of the steel and ya the height where the straight shaft begins; a
    // bend or hook takes up the r + d between them.
    const double yb = y0 - 0.5 * m.L, ya = yb + (tipo != 0 ? r + d : 0.0);
    const double ys = ya + m.La;                                     // the concrete's surface
    const double yp0 = ys + (disposicion == 1 ? mortero : 0.0), yp1 = yp0 + espesor;   // the plate
    const double hD = h1 * e;   // the text height in metres of the model
    // (model) to the channel
    auto L = [&](double xa, double ya_, double xb, double yb_) { vplan_linea(s, xa / e, ya_ / e, xb / e, yb_ / e); };
    auto cota = [&](double xa, double ya_, double xb, double yb_, int16_t lado, const double *valor) {
        vplan_pon_capa(s, capa_b);
        vplan_pon_pluma(s, pluma1);
        vplan_acota_segmento_grado(s, xa, ya_, xb, yb_, lado, 0.0, 1, 2, 1, D, 0, valor, POS_CENTRO, VCOTA_FLECHAS);
        vplan_pon_capa(s, capa_a);
    };
    auto referencia = [&](double xa, double ya_, double xb, double yb_, const char *t, BOOL derecha) {
        vplan_pon_capa(s, capa_c);
        vplan_pon_pluma(s, pluma1);
        vplan_texto_con_guia(s, xa / e, ya_ / e, xb / e, yb_ / e, t, h1, 0.8 * h1, 0, derecha);
        vplan_pon_capa(s, capa_a);
    };
    vplan_pon_capa(s, capa_a);
    const double xi = x0 - 0.5 * d, xd = x0 + 0.5 * d;
    // 1. the bolt's end
    if (tipo == 0) {
        L(xi, yb, xd, yb);
    } else if (tipo == 1) {   // a quarter bend into a straight end of 2 d
        // With the centre at xd + r, the inner arc of radius r starts on the shaft's right face
        // and the outer one of radius r + d on its left face, so both continue the shaft lines
        // without a step.
        const double cx = xd + r;
        vplan_arco(s, cx / e, ya / e, (cx - r) / e, ya / e, cx / e, (ya - r) / e);
        vplan_arco(s, cx / e, ya / e, (cx - r - d) / e, ya / e, cx / e, (ya - r - d) / e);
        L(cx, ya - r, cx + 2 * d, ya - r);
        L(cx, ya - r - d, cx + 2 * d, ya - r - d);
        L(cx + 2 * d, ya - r, cx + 2 * d, ya - r - d);
        cota(xi, yb - d, cx + 2 * d, yb - d, 0, NULL);
        cota(cx + 3 * d, yb, cx + 3 * d, ya, 0, NULL);
        referencia(cx + d, ya - r - 0.5 * d, cx + 3 * d, ya + hD, texto(7), CIERTO);
    } else {   // the hook of a smooth bar, its straight end 2 d up
        const double cx = xd + r;
        vplan_arco(s, cx / e, ya / e, (cx - r) / e, ya / e, (cx + r) / e, ya / e);
        vplan_arco(s, cx / e, ya / e, (cx - r - d) / e, ya / e, (cx + r + d) / e, ya / e);
        L(cx + r, ya, cx + r, ya + 2 * d);
        L(cx + r + d, ya, cx + r + d, ya + 2 * d);
        L(cx + r, ya + 2 * d, cx + r + d, ya + 2 * d);
        cota(xi, yb - d, cx + r + d, yb - d, 0, NULL);
        cota(cx + r + 2 * d, yb, cx + r + 2 * d, ya, 0, NULL);
        referencia(cx + r + 0.5 * d, ya + d, cx + r + 3 * d, ya + 2 * d + hD, texto(7), CIERTO);
    }
    // 2. the shaft, broken when the anchorage is longer than drawn
    if (longitud > m.La + 0.00001) {
        // The gap is d high and centred on the drawn anchorage. Both shaft faces must stop at its
        // edges, where the two break lines are drawn.
        const double ym = ya + 0.5 * m.La;
        L(xi, ya, xi, ym - 0.5 * d);
        L(xd, ya, xd, ym - 0.5 * d);
        L(xi, ym + 0.5 * d, xi, yp0);
        L(xd, ym + 0.5 * d, xd, yp0);
        for (double y : {ym - 0.5 * d, ym + 0.5 * d})
            vplan_linea_de_rotura(s, xi / e, y / e, xd / e, y / e, 0.5 * d / e, 0.5, 0.5 * d / e, 0.5 * d / e);
    } else {
        L(xi, ya, xi, yp0);
        L(xd, ya, xd, yp0);
    }
    // The real length is handed over because the drawn distance may have been cut to La.
    cota(x0 - 3 * d, ya, x0 - 3 * d, ys, 1, &longitud);
    {
        // The returned text belongs to this block and is released after being copied. The
        // precisions keep the label within 60 + 2 + 180 characters, below the 256 of the buffer.
        char *perno = acerolam_texto_diametro_perno_largo(acero, diam);
        char t[256];
        std::snprintf(t, sizeof t, "%.60s: %.180s", texto(38), perno != NULL ? perno : "");
        cad_libera(perno);
        const double yr = std::max(ya, ys - 3 * hD);
        referencia(xd, yr, xd + 2 * d, yr + hD, t, CIERTO);
    }
    // 3. the connection and the plate
    if (union_pp == 0) {   // welded, 0.005 above the plate
        const double w = 0.005, yt = yp1 + w;
        L(xi, yp0, xi, yt);
        L(xd, yp0, xd, yt);
        L(xi, yt, xd, yt);
        // Each fillet is filled with eleven lines from the bolt's face to the plate: k = 0 gives
        // the horizontal leg, k = 10 the vertical one, and those between them slope.
        for (int lado = -1; lado <= 1; lado += 2) {
            const double xc = lado < 0 ? xi : xd;
            for (int k = 0; k <= 10; k++) {
                const double f = k / 10.0;
                L(xc, yp1 + w * f, xc + lado * w * (1.0 - f), yp1);
            }
        }
        referencia(xd + 0.5 * w, yp1 + 0.5 * w, xd + 3 * d, yp1 + 2 * hD, texto(9), CIERTO);
        vplan_pon_capa(s, capa_c);
        vplan_texto(s, texto(12), x0 / e, (yt + 3.5 * hD) / e, 2, h1, 0.8 * h1, 1., 0., 0);
    } else {   // nut and washer
        // Washer, nut and projecting end are stacked from the plate's upper face; with d = 0.02
        // their tops lie 0.005, 0.02 and 0.03 above it.
        const double yw = yp1 + 0.25 * d, yn = yw + 0.75 * d, yt = yn + 0.5 * d;
        vplan_rectangulo(s, (x0 - 1.5 * d) / e, yp1 / e, (x0 + 1.5 * d) / e, yw / e);
        vplan_rectangulo(s, (x0 - 0.75 * d) / e, yw / e, (x0 + 0.75 * d) / e, yn / e);
        L(x0 - 0.375 * d, yw, x0 - 0.375 * d, yn);
        L(x0 + 0.375 * d, yw, x0 + 0.375 * d, yn);
        L(xi, yp0, xi, yp1);
        L(xd, yp0, xd, yp1);
        L(xi, yn, xi, yt);
        L(xd, yn, xd, yt);
        L(xi, yt, xd, yt);
        for (int k = 1; k <= 3; k++) L(xi, yn + 0.125 * d * k, xd, yn + 0.125 * d * k);
        vplan_pon_capa(s, capa_c);
        vplan_texto(s, texto(12), x0 / e, (yt + 1.5 * hD) / e, 2, h1, 0.8 * h1, 1., 0., 0);
    }
    vplan_pon_capa(s, capa_a);
    vplan_rectangulo(s, (x0 - B2) / e, yp0 / e, (x0 + B2) / e, yp1 / e);
    referencia(x0 - 0.7 * B2, 0.5 * (yp0 + yp1), x0 - 0.5 * B2, yp1 + 2 * hD, texto(8), FALSO);
    cota(x0 + B2, yp0, x0 + B2, yp1, 0, NULL);
    // 4. the foundation
    L(x0 - B2, ys, x0 + B2, ys);
    {   // the pattern is laid on its own grid: drawn about the bolt's origin, it moves with the detail
        // The origin is saved and put back after the fill; otherwise everything drawn afterwards
        // would be shifted by (x0, y0).
        const double ox = s->dx, oy = s->dy;
        vplan_pon_origen(s, ox + x0 / e, oy + y0 / e);
        vplan_relleno_hormigon(s, -B2 / e, (yb - d - y0) / e, B2 / e, (ys - y0) / e, ELEMENTO_HORMIGON);
        vplan_pon_origen(s, ox, oy);
    }
    {
        char t[160];
        const char *nombre = DatMater.hormigon[hormigon].nombre;
        std::snprintf(t, sizeof t, "%.60s: %.60s", texto(11), nombre != NULL ? nombre : "");
        vplan_pon_capa(s, capa_c);
        vplan_texto(s, t, (x0 - B2) / e, (yb - d - 0.5 * hD) / e, 7, h1, 0.8 * h1, 1., 0., 0);
        vplan_pon_capa(s, capa_a);
    }
    if (disposicion == 1) {
        // Two patches, left and right of the shaft, leave the bolt unhatched. The exact comparison
        // works because xa is a plain copy of xd on the second turn.
        for (double xa : {x0 - B2, xd}) {
            const double xb = xa == xd ? x0 + B2 : xi;
            vplan_rayado_rectangulo(s, xa / e, xb / e, ys / e, yp0 / e, SEPARACION_MORTERO / e);
        }
        cota(x0 - B2, ys, x0 - B2, yp0, 1, NULL);
        referencia(x0 + 0.6 * B2, 0.5 * (ys + yp0), x0 + B2 + 2 * d, ys - 2 * hD, texto(10), CIERTO);
    }
}
