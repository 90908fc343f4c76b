// pmom.cpp - the moment units of the joist labels and the joist editing (pmom.h).
//
// A joist moment is stored in the internal units as a 16-bit integer and
// shown in the user's moment units (quantity kind 3); in the second unit
// system the figure shown is a tenth of the converted value, and a typed
// figure is taken back the same way.  Every step that gives an integer takes
// the nearest one, halves away from zero.
#include "pmom.h"

#include <cmath>
#include <cstdio>

#include "convers.h"
#include "listas.h"
#include "momento.h"
#include "panyo.h"
#include "velkmsg.h"
#include "velkconf.h"
#include "atrib.h"
#include "defectos.h"
#include "escalas.h"
#include "fus.h"
#include "planunip.h"
#include "servplan.h"
#include "primitiv.h"
#include "rotulos.h"
#include "veassert.h"
#include "vigueta.h"
#include "vplan.h"
#include "zonas.h"

#include <algorithm>
#include <vector>
#include <cstdlib>
#include <cstring>

#define MODULO_FUENTE "pmom"
#define PMOM_TIPO_MOMENTO 3

// Label formats of the floor catalog: one joist, a multiple joist, out of range.
#define PMOM_MSG_MOMENTO 1994
#define PMOM_MSG_CORTANTE 1997

namespace {

// The nearest integer, halves away from zero, kept in a double.
double entero(double v) { return std::round(v); }

// Held within the stored 16-bit range (a value that is no number is out of it).
int acota(double v)
{
    if (!(std::fabs(v) < PMOM_FUERA_DE_RANGO)) return std::signbit(v) ? -PMOM_FUERA_DE_RANGO : PMOM_FUERA_DE_RANGO;
    return (int)v;
}

}  // namespace

int pmom_convierte_momento(double valor, BOOL aUsuario)
{
    const BOOL decimos = Internacional.sistema_unidades == 2;
    if (aUsuario) {
        const double v = entero(conv_convierte(1, PMOM_TIPO_MOMENTO, valor));
        return acota(decimos ? entero(v / 10.0) : v);
    }
    return acota(entero(conv_convierte(0, PMOM_TIPO_MOMENTO, decimos ? valor * 10.0 : valor)));
}

namespace {

void texto_de(int base, int valor, int extra, char *texto, size_t tam)
{
    if (texto == NULL || tam == 0) return;
    texto[0] = '\0';
    if (valor == 0) return;
    if (valor == PMOM_FUERA_DE_RANGO) {
        snprintf(texto, tam, "%s", msg_texto_actual((uint16_t)(base + 2)));
        return;
    }
    const int v = pmom_convierte_momento(valor, CIERTO);
    if (extra > 0) snprintf(texto, tam, msg_texto_actual((uint16_t)(base + 1)), extra + 1, v / (extra + 1));
    else snprintf(texto, tam, msg_texto_actual((uint16_t)base), v);
}

}  // namespace

void pmom_texto_momento(int valor, int extra, char *texto, size_t tam)
{
    texto_de(PMOM_MSG_MOMENTO, valor, extra, texto, tam);
}

void pmom_texto_cortante(int valor, int extra, char *texto, size_t tam)
{
    texto_de(PMOM_MSG_CORTANTE, valor, extra, texto, tam);
}

void pmom_valida_grupos(panyo_t *pa)
{
    if (pa == NULL || !pa_unidir(pa)) return;
    lista_t *viguetas = pa_viguetas(pa);
    const int32_t n = viguetas != NULL ? l_longitud(viguetas) : 0;
    for (uint16_t i = 0; i < pa_num_momentos(pa); i++) {
        const momento_m_t *m = pa_momento(i, pa);
        if (m != NULL && mom_vigueta(m) > n) {
            pa_libera_momentos(pa);
            return;
        }
    }
}

/* ---------------------------------------------------------------- the labels */

namespace {

const double EPS_ = 0.00005;
const double ALTO_MOMENTOS = 0.2, ALTO_CORTANTES = 0.13;

pmom_observador_t s_observador = NULL;

// Where one call of the labels goes.
struct destino_t {
    vplan_salida_t *salida;
    BOOL pantalla, provisional;
    const BYTE *opciones;   // plans: byte 25 the shear pen, 26 the moment pen
    int32_t div;
    BOOL fichero;           // the export file is being written
};

BOOL ver_momentos(const destino_t &d) { return d.pantalla ? def_ver_momentos() != 0 : d.opciones == NULL || d.opciones[26] != 0; }
BOOL ver_cortantes(const destino_t &d)
{
    if (getenv("CORT_VTAS") != NULL) return FALSO;
    return d.pantalla ? def_ver_cortantes() != 0 : d.opciones == NULL || d.opciones[25] != 0;
}

punto_t medio(vigueta_t *vt)
{
    const punto_t *o = vt_punto_origen(vt), *e = vt_punto_extremo(vt);
    return punto_t{(o->x + e->x) / 2, (o->y + e->y) / 2};
}
double largo(vigueta_t *vt)
{
    const punto_t *o = vt_punto_origen(vt), *e = vt_punto_extremo(vt);
    return std::hypot(e->x - o->x, e->y - o->y);
}

void linea(const destino_t &d, const punto_t &p, const punto_t &q, BOOL continua)
{
    if (d.fichero) {
        fus_anyade_linea(&p, &q, continua);
    } else if (d.pantalla) {
        if (d_XSIZE() <= 0) return;
        gguardar();
        gmodo_xor();
        ggrosor(0);
        gcolor(1);
        d_ClipPantalla();
        double x1 = p.x, y1 = p.y, x2 = q.x, y2 = q.y;
        esc_PuntoAPixelsReal(&x1, &y1);
        esc_PuntoAPixelsReal(&x2, &y2);
        d_linea_clip(x1, d_YSIZE() - 1 - y1, x2, d_YSIZE() - 1 - y2);
        greponer();
    } else {
        pu_anyade_par(p_copia(&p), p_copia(&q));
    }
}

// One text of a label: on the screen as a label at its pixel point, in the
// export file and the plans as a text of its corner, height and angle.
void texto(const destino_t &d, const char *t, const punto_t &p, double alto, double angulo)
{
    if (t == NULL || t[0] == '\0') return;
    if (d.fichero) {
        fus_anyade_texto_girado(&p, angulo, t);
    } else if (d.pantalla) {
        if (d_XSIZE() <= 0) return;
        double x = p.x, y = p.y;
        esc_PuntoAPixelsReal(&x, &y);
        const punto_t px{x, y};
        ro_dibuja_rotulo(d.salida, &px, t);
    } else {
        pu_texto_pendiente(&p, t, alto / (d.div > 0 ? d.div : 1), angulo);
    }
}

// The labels of one joist or group: its reference joist, moment value,
// additional joists and shears.
struct rotulo_t {
    vigueta_t *ref;
    int valor, extra;
    int cortOrg, cortExt;
    BOOL grupo;
};

void escribe(const destino_t &d, const rotulo_t &r, double angulo)
{
    const double c = std::cos(angulo), s = std::sin(angulo);
    // the text direction: turned when it would read upside down
    const BOOL girado = angulo > M_PI / 2 + EPS_;
    const double tx = girado ? -c : c, ty = girado ? -s : s, ta = girado ? angulo - M_PI : angulo;
    const double nx = -s, ny = c;
    char tm[48] = "", to[48] = "", te[48] = "";
    if (ver_momentos(d)) pmom_texto_momento(r.valor, r.extra, tm, sizeof tm);
    if (ver_cortantes(d)) {
        pmom_texto_cortante(r.cortOrg, r.extra, to, sizeof to);
        pmom_texto_cortante(r.cortExt, r.extra, te, sizeof te);
    }
    const double h = d.pantalla ? esc_PixelsAMetros(ro_tam_letra()) : ALTO_MOMENTOS;
    const double L = std::strlen(tm) * h;
    const double len = largo(r.ref);
    if (tm[0] != '\0' && !((L + 0.2) * (L + 0.2) < len * len)) tm[0] = '\0';
    if (tm[0] == '\0' && to[0] == '\0' && te[0] == '\0') return;
    const punto_t M = medio(r.ref);
    const double lado = d.pantalla ? h / 2 + 3 * esc_PixelsAMetros(1) : h / 2 + 0.04;
    const punto_t A{M.x + lado * nx, M.y + lado * ny};
    // the moment text centred on A along the text direction, its base on A
    const punto_t Pm{A.x - L / 2 * tx, A.y - L / 2 * ty};
    texto(d, tm, Pm, h, ta);
    const double hc = d.pantalla ? h : ALTO_CORTANTES;
    const double entrega = 0.02;
    const punto_t *o = vt_punto_origen(r.ref), *e = vt_punto_extremo(r.ref);
    const punto_t Po{o->x + entrega * c + 0.02 * nx, o->y + entrega * s + 0.02 * ny};
    const punto_t Pe{e->x - (entrega + std::strlen(te) * hc) * c + 0.02 * nx,
                     e->y - (entrega + std::strlen(te) * hc) * s + 0.02 * ny};
    texto(d, to, Po, hc, ta);
    texto(d, te, Pe, hc, ta);
}

void rotula(const destino_t &d, int desde, int hasta, panyo_t *pa)
{
    if (pa == NULL || !pa_unidir(pa)) return;
    if (s_observador != NULL) s_observador(pa, desde, hasta);
    lista_t *vs = pa_viguetas(pa);
    const int n = vs != NULL ? (int)l_longitud(vs) : 0;
    if (n == 0) return;
    if (d.pantalla) {
        ASERTO_TEXTO(d.div == 1, "divEscala_plano == 1");
        if (!def_ver_momentos() && !def_ver_cortantes()) return;
        if (d_XSIZE() <= 0) return;   // no screen
        ro_pon_tam_letra();
        if (esc_MetrosAPixels(pa_entre(pa)) < ro_tam_letra() + 2) return;   // the joists too close
    }
    double angulo = std::fmod(pa_angulo(pa), M_PI);
    if (angulo < 0) angulo += M_PI;
    std::vector<vigueta_t *> vts;
    for (nodo_lista_t *k = l_primero(vs); k != NULL; k = l_siguiente(k, vs)) vts.push_back(static_cast<vigueta_t *>(l_dato(k)));
    auto vig = [&](int i) { return vts[(size_t)i - 1]; };   // 1-based
    const double c = std::cos(angulo), s = std::sin(angulo);
    if (d.pantalla) {
        const BOOL girado = angulo > M_PI / 2 + EPS_;
        ro_inicia(girado ? -c : c, girado ? -s : s, d.provisional ? 6 : 8);
    }
    const BOOL grupos = desde >= 0 && pa_num_momentos(pa) > 0;
    if (grupos) {
        for (int g = desde; g <= hasta && g < (int)pa_num_momentos(pa); g++) {
            const momento_m_t *m = pa_momento((uint16_t)g, pa);
            const int k = g > 0 ? mom_vigueta(pa_momento((uint16_t)(g - 1), pa)) : 0;
            const int u = m != NULL ? mom_vigueta(m) : 0;
            if (m == NULL || u <= k || u > n) continue;
            const int nv = u - k;
            vigueta_t *primera = vig(k + 1);
            if (nv == 1 && vt_es_doble(primera)) continue;
            rotulo_t r = {primera, mom_valor(m) * (vt_num_dobles(primera) + 1), vt_num_dobles(primera), 0, 0, CIERTO};
            for (int i = k + 1; i <= u; i++) {
                int16_t co, ce;
                vt_cortantes(&co, &ce, vig(i));
                r.cortOrg = std::max(r.cortOrg, (int)co), r.cortExt = std::max(r.cortExt, (int)ce);
            }
            // the separator from the previous group
            if (!d.provisional && def_estilo_etiqueta_1() == 0 && g > 0) {
                const int kp = g > 1 ? mom_vigueta(pa_momento((uint16_t)(g - 2), pa)) : 0;
                if (nv >= 2 || k - kp >= 2) {
                    vigueta_t *ult = vig(k);
                    const punto_t *o = vt_punto_origen(ult), *e = vt_punto_extremo(ult);
                    const double mx = pa_entre(pa) / 2 * s, my = -pa_entre(pa) / 2 * c;
                    const punto_t a{o->x + (e->x - o->x) / 3 + mx, o->y + (e->y - o->y) / 3 + my};
                    const punto_t b{o->x + 2 * (e->x - o->x) / 3 + mx, o->y + 2 * (e->y - o->y) / 3 + my};
                    linea(d, a, b, CIERTO);
                }
            }
            if (r.valor == 0 && r.cortOrg == 0 && r.cortExt == 0) continue;
            escribe(d, r, angulo);
        }
    } else {
        const int i0 = desde < 0 ? -desde : desde;
        for (int i = std::max(i0, 1); i <= hasta && i <= n; i++) {
            vigueta_t *vt = vig(i);
            if (vt_es_doble(vt)) continue;
            rotulo_t r = {vt, vt_momento(vt), vt_num_dobles(vt), 0, 0, FALSO};
            int16_t co, ce;
            vt_cortantes(&co, &ce, vt);
            r.cortOrg = co, r.cortExt = ce;
            if (d.pantalla && r.valor == 0 && def_ver_momentos() && !def_ver_cortantes()) continue;
            escribe(d, r, angulo);
        }
    }
    if (d.pantalla) treponer();
}

destino_t destino(vplan_salida_t *salida, BOOL pantalla, BOOL provisional, const BYTE *opciones, int32_t div)
{
    return destino_t{salida != NULL ? salida : vplan_salida_actual(), pantalla && !fus_exportando(), provisional,
                     opciones, div > 0 ? div : 1, fus_exportando()};
}

}  // namespace

void pmom_pon_observador(pmom_observador_t f) { s_observador = f; }

void pmom_rotula_viguetas(vplan_salida_t *salida, int desde, int hasta, panyo_t *pa, BOOL pantalla, BOOL provisional,
                          const BYTE *opciones, int32_t divEscala)
{
    rotula(destino(salida, pantalla, provisional, opciones, divEscala), desde, hasta, pa);
}

void pmom_rotula_panyo(vplan_salida_t *salida, panyo_t *pa, BOOL pantalla, const BYTE *opciones, int32_t divEscala)
{
    if (pa == NULL || !pa_unidir(pa)) return;
    lista_t *vs = pa_viguetas(pa);
    const int n = vs != NULL ? (int)l_longitud(vs) : 0;
    const destino_t d = destino(salida, pantalla, FALSO, opciones, divEscala);
    if (pa_num_momentos(pa) > 0) rotula(d, 0, pa_num_momentos(pa) - 1, pa);
    else rotula(d, 1, n, pa);
}

void pmom_rotula_zonas(panyo_t *pa, int16_t primera, int16_t ultima)
{
    if (primera < 0) pmom_rotula_panyo(vplan_salida_actual(), pa, CIERTO, NULL, 1);
    else if (pa_num_momentos(pa) > 0) pmom_rotula_viguetas(vplan_salida_actual(), primera, ultima, pa, CIERTO, FALSO, NULL, 1);
}

void pmom_rotula_panyo_pantalla(vplan_salida_t *salida, panyo_t *pa) { pmom_rotula_panyo(salida, pa, CIERTO, NULL, 1); }
void pmom_rotula_panyo_plano(panyo_t *pa, const BYTE *plumas) { pmom_rotula_panyo(vplan_salida_actual(), pa, FALSO, plumas, 1); }
void pmom_rotula_panyo_fichero(panyo_t *pa, struct planta_uni_t *) { pmom_rotula_panyo(vplan_salida_actual(), pa, FALSO, NULL, 1); }

void pmom_registra_en_planos(void)
{
    sp_servicios_t s = *sp_servicios();
    s.textos_panyo = pmom_rotula_panyo_plano;
    sp_registra_servicios(&s);
}
