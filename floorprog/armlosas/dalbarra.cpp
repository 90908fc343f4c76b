// dalbarra.cpp - the bar lines of one alignment (dalbarra.h).
#define MODULO_FUENTE "dalbarra (UNIDIR)"
#include "dalbarra.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>

#include "atrib.h"
#include "confgce.h"
#include "dalagrup.h"
#include "dalcotas.h"
#include "dalrotul.h"
#include "dibplant.h"
#include "diarlopu.h"
#include "obra.h"
#include "panyo.h"
#include "planfpx.h"
#include "planta.h"
#include "planuni.h"
#include "tabarmlo.h"
#include "veassert.h"
#include "vplan_primitivas.h"

#define FIN_LIBRE 999999999.0
#define HOLGURA_CARRIL 0.05
#define ALTURA_TEXTO 0.1   // letter height of the bar labels (m)
#define ALTURA_PATILLA 0.08

static BOOL s_desplazadas = FALSO;

BOOL dal_hubo_desplazamiento(void) { return s_desplazadas; }
void dal_reinicia_desplazamiento(void) { s_desplazadas = FALSO; }

void dal_patillas(const fal_t *b, double *pataI, double *pataD)
{
    *pataI = b->pataI, *pataD = b->pataD;
    const int o = dap_patalos();
    if (o < 0) return;
    if (*pataI != 0) *pataI = o / 100.0;
    if (*pataD != 0) *pataD = o / 100.0;
}

static int redondea_cm(double m) { return (int)std::lround(m * 100.0); }

// The longest bar and the length step of the job's design code, read once
// until forgotten.
static tablaArm_t s_opciones_longitud;
static BOOL s_opciones_leidas = FALSO;
static BOOL s_avisada_larga = FALSO;   // "#510#" given in this run

void dal_olvida_opciones_longitud(void) { s_opciones_leidas = FALSO; }

static const tablaArm_t *opciones_longitud(void)
{
    if (!s_opciones_leidas) {
        s_opciones_longitud = tablaArm_t{};
        tabarmlo_lee_opciones(&s_opciones_longitud, vdefObra.normaHorm);
        s_opciones_leidas = CIERTO;
    }
    return &s_opciones_longitud;
}

int dal_longitud_barra(const fal_t *b, double seno, double coseno, int *incI, int *incD)
{
    double pI, pD;
    dal_patillas(b, &pI, &pD);
    const double proy = (b->xgd - b->xgi) * coseno + (b->ygd - b->ygi) * seno;
    const int hI = redondea_cm(pI), hD = redondea_cm(pD);
    const int recta = redondea_cm(std::fabs(proy + pI + pD - (hI + hD) / 100.0));
    const int longitud = recta + hI + hD;
    int redondeada = longitud;
    if (!dap_sin_redondeo()) {
        const tablaArm_t *t = opciones_longitud();
        const double m = longitud / 100.0;
        if (m >= t->longitud_maxima + 0.001) {
            if (!s_avisada_larga) aviso_interno("#510#", FALSO);
            s_avisada_larga = CIERTO;
        } else {
            double r = m;
            tabarmlo_redondea_longitud(&r, t);
            redondeada = std::max(longitud, redondea_cm(r));
        }
    }
    if (incI != NULL) {
        ASERTO_TEXTO(incD != NULL, "incDer");
        const int inc = redondeada - longitud;
        int a = 0, c = 0;
        if (pI == 0 && pD == 0) a = inc / 2, c = inc - inc / 2;
        else if (pI == 0) a = inc;
        else if (pD == 0) c = inc;
        *incI = a;
        if (incD != NULL) *incD = c;
    }
    return redondeada;
}

const fal_t *dal_anterior(const fal_t *inicio, const fal_t *registro)
{
    if (inicio == NULL || registro == NULL || inicio == registro) return NULL;
    for (const fal_t *f = inicio; f != NULL; f = f->sig)
        if (f->sig == registro) return f;
    return NULL;
}

BOOL dal_barra_escalonada(const fal_t *b, const fal_t *anterior)
{
    if ((b->pataI != 0 && !b->patI_desnivel) || (b->pataD != 0 && !b->patD_desnivel)) return FALSO;
    if (anterior == NULL || std::abs((int)b->numero_en_paquete) <= 1) return CIERTO;
    const auto igual = [](double x0, double y0, double x1, double y1) {
        return std::fabs(x0 - x1) < 5e-05 && std::fabs(y0 - y1) < 5e-05;
    };
    // a bar that starts where the one before starts (or ends where it ends)
    // is still placed by its other end
    return !(igual(b->xgi, b->ygi, anterior->xgi, anterior->ygi) && igual(b->xgd, b->ygd, anterior->xgd, anterior->ygd));
}

double dal_separacion_pantalla(int tipoMalla) { return tipoMalla == 0 || tipoMalla == 1 ? 0.01 : 0.02; }

namespace {

struct marco_t {
    double nx, ny;          // normal of the reading direction, towards the bars' side
    double cx, cy;          // reading direction
    double gx, gy;          // hook direction
    double despx, despy;    // one-face shift
};

BOOL capa_activa(const BYTE *capas, int capa) { return capas == NULL || (capa >= 0 && capa < 256 && capas[capa] != 0); }

void linea(const dal_parametros_t *p, punto_t a, punto_t b, dal_resultado_t *r)
{
    if (p->capas == NULL) dp_linea_pantalla(p->salida, a.x, a.y, b.x, b.y);   // the display layer's line
    else vplan_linea(p->salida, a.x / p->divEscala, a.y / p->divEscala, b.x / p->divEscala, b.y / p->divEscala);
    if (r) r->lineas++;
}

double distancia_segmento(punto_t q, punto_t a, punto_t b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / l2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy));
}

// -1 when the foot falls outside the segment.
double distancia_perpendicular(punto_t q, punto_t a, punto_t b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    if (l2 <= 0) return -1;
    const double t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / l2, tol = 0.00005 / std::sqrt(l2);
    if (t < -tol || t > 1 + tol) return -1;
    return std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy));
}

}  // namespace

// The hook label: its length in cm, written along the reading direction
// (cosine c, sine s) half-way along the hook from the bar's end base
// towards (gx, gy), at the hook text height, scaled by the drawing.
static void dal_texto_patilla(const dal_parametros_t *p, punto_t base, double h, double gx, double gy, double c,
                              double s, BOOL pantalla, dal_resultado_t *r)
{
    char t[16];
    const int dv = pantalla ? 1 : p->divEscala;
    snprintf(t, sizeof t, "%d", redondea_cm(h));
    vplan_texto(p->salida, t, (base.x + gx * h / 2) / dv, (base.y + gy * h / 2) / dv, 5, ALTURA_PATILLA / dv,
                0.8 * ALTURA_PATILLA / dv, c, s, 0);
    if (r) r->textos++;
}

void dal_dibuja_barras_alineacion(const fal_t *barras, const dal_parametros_t *p, dal_resultado_t *r)
{
    if (r != NULL) {
        r->elegida = NULL, r->distancia = p->modo == DAL_CONTAR ? 0 : -1, r->lineas = r->textos = 0;
        for (punto_t &e : r->extremos) e = punto_t{0, 0};
        for (punto_t &e : r->paquete) e = punto_t{0, 0};
        for (int &l : r->longitud_marca) l = 0;
        r->rotulo[0] = 0, r->punto_rotulo = punto_t{0, 0}, r->hay_rotulo = FALSO;
    }
    if (barras == NULL) return;
    ASERTO_TEXTO(p->tipoMalla == ARM_LOSA_MACIZA || p->tipoMalla == ARM_LOSA_CIM || p->tipoMalla == ARM_RETI ||
                     p->tipoMalla == ARM_PREDETERMINADA,
                 "tipoMalla == ARM_LOSA_MACIZA || tipoMalla == ARM_LOSA_CIM || tipoMalla == ARM_RETI || "
                 "tipoMalla == ARM_PREDETERMINADA");
    const opciones_vistas_armados_t *o = confgce_existe() ? confgce_opciones_vistas_armados() : NULL;
    const BOOL pantalla = p->capas == NULL;
    const BOOL reticular = p->tipoMalla == ARM_RETI || p->tipoMalla == ARM_PREDETERMINADA;
    if (!pantalla && !capa_activa(p->capas, p->capa_barras)) return;
    BOOL textos_long = FALSO, textos_diam = FALSO, acotar_patillas = FALSO;
    if (pantalla && p->modo == DAL_DIBUJAR && o != NULL)
        textos_long = o->ver_longitud, textos_diam = o->ver_diametro, acotar_patillas = o->acotar_patillas;
    if (!pantalla) textos_long = textos_diam = acotar_patillas = capa_activa(p->capas, p->capa_textos);
    if (p->marcas == 2) textos_long = textos_diam = acotar_patillas = FALSO;
    const BOOL agrupadas = o != NULL && o->reticular_agrupadas[pantalla ? 1 : 0];

    // axis of the alignment from its first bar
    const double dx0 = barras->xgd - barras->xgi, dy0 = barras->ygd - barras->ygi;
    const BOOL ejeX = std::fabs(dx0) >= std::fabs(dy0);
    const BOOL negativo = ejeX ? dx0 < 0 : dy0 < 0;
    double fin[DAL_CARRILES + 1];
    for (double &f : fin) f = negativo ? FIN_LIBRE : -FIN_LIBRE;

    // text frame and the vectors on the normal of the reading direction
    double s = p->seno, c = p->coseno;
    int lado = 1;
    const double angulo_texto = dap_angulo_texto(p->HoV, p->angulo, &s, &c, &lado);
    marco_t m = {s, -c, c, s, -s, c, 0, 0};
    if (p->IoS == 'S') m.nx = -m.nx, m.ny = -m.ny;
    m.gx = -m.nx, m.gy = -m.ny;   // hooks point away from the bars' side
    if (!dap_sin_desplazamiento() && !reticular) {
        const BOOL inferior = p->IoS == 'I';
        BOOL otra_oculta;
        if (pantalla) otra_oculta = o != NULL && (inferior ? o->ver_inferiores && !o->ver_superiores
                                                           : o->ver_superiores && !o->ver_inferiores);
        else otra_oculta = !capa_activa(p->capas, dap_capa(inferior ? 'S' : 'I', p->HoV, FALSO, EL_ARMLOS_HI));
        if (otra_oculta) {
            const double d = pantalla ? 0.08 : 0.12;
            m.despx = (inferior ? -s : s) * d, m.despy = (inferior ? c : -c) * d;
            s_desplazadas = CIERTO;
        }
    }

    // distribution lines of solid-slab bar lines, on screen at once, in a
    // drawing on the grouping-line layer of the face and direction
    const int capa_lineas = dap_capa(p->IoS, p->HoV, p->tipoMalla == ARM_PREDETERMINADA, EL_LIN_AGRUP_HI);
    const BOOL reparto = p->modo == DAL_DIBUJAR && p->marcas != 2 && !dap_sin_agrupacion_1() && p->nPaquetes == 1 &&
                         !reticular && (pantalla || capa_activa(p->capas, capa_lineas));
    dal_trazo_t trazo = {};
    trazo.salida = p->salida, trazo.capas = p->capas, trazo.divEscala = p->divEscala;

    // position dimensions: the view option on screen, the dimension layer
    // of the face and direction in a sheet; never in a marks-only pass
    const BOOL cotas = p->marcas != 2 && !dal_cotas_suspendidas() &&
                       (pantalla ? o != NULL && o->acotar_posicion
                                 : capa_activa(p->capas, dap_capa(p->IoS, p->HoV, p->tipoMalla == ARM_PREDETERMINADA,
                                                                  EL_COTASLOSAS_HI)));
    const double H1 = DAL_ALTURA_COTA;
    dal_cota_peticion_t pc = {};
    pc.salida = p->salida, pc.primera = barras, pc.HoV = p->HoV, pc.IoS = p->IoS, pc.nMalla = p->nMalla;
    pc.nAlin = p->nAlin, pc.direccion = (ejeX ? 1 : 2) * (negativo ? -1 : 1), pc.seno = s, pc.coseno = c;
    pc.capas = p->capas, pc.predeterminada = p->tipoMalla == ARM_PREDETERMINADA, pc.divEscala = p->divEscala;
    pc.eje = p->HoV == 'H' ? punto_t{p->coseno, p->seno} : punto_t{-p->seno, p->coseno};
    int cuenta_cotas = 0;        // lanes the bundle's dimensions took so far
    int carriles_previa = 0;     // of the bar before
    int lado_previa = 0, tipo_ultima = DAL_COTA_NINGUNA;
    int16_t pendiente = 0;
    double ejeI_cota = 0, ejeD_cota = 0;   // along the axis, the bundle's dimensions
    BOOL hay_cota = FALSO;
    double desp[DAL_CARRILES + 1] = {};    // offset of each lane's last bar

    std::string rotulo;
    int carril = 0, max_carril = 0;
    punto_t ultimo_p1 = {0, 0}, ultimo_p2 = {0, 0};
    double mejor = -1;
    const fal_t *previa = NULL;   // the record before in the chain
    for (const fal_t *b = barras; b != NULL; previa = b, b = b->sig) {
        const int lugar = std::abs((int)b->numero_en_paquete);
        if (lugar <= 1) cuenta_cotas = 0, hay_cota = FALSO;
        if (b->numero_en_paquete < 1 && !(agrupadas && reticular)) continue;
        // lane; a staggered bar after a dimension laid beyond the bar before
        // it keeps clear of that dimension
        const BOOL escalonada = cotas && lugar > 1 && previa != NULL && dal_barra_escalonada(b, previa);
        const BOOL tras_cota = escalonada && lado_previa == 1;
        const double ref = tras_cota ? (ejeX ? previa->xgi : previa->ygi) : (ejeX ? b->xgi : b->ygi);
        const double extremo = ejeX ? b->xgd : b->ygd;
        BOOL pasada = FALSO;
        carril = lugar <= 1 ? 1 : carril + 1;
        if (carril > DAL_CARRILES) carril = DAL_CARRILES;
        while (carril < DAL_CARRILES + 1 &&
               (negativo ? ref + HOLGURA_CARRIL >= fin[carril] : ref - HOLGURA_CARRIL <= fin[carril])) {
            carril++;
            if (tras_cota) cuenta_cotas = 0, pasada = CIERTO;
        }
        if (carril > DAL_CARRILES) carril = DAL_CARRILES;   // every lane taken: drawn over lane 8
        fin[carril] = extremo;
        if (carril > max_carril) max_carril = carril;
        // lane offset: a lane step beyond the lane below, and the room its
        // dimensions took
        double paso = p->separacion;
        if (escalonada) {
            if (p->separacion < H1 / 2) paso = H1 / 2;
            if (pasada) paso /= 2;
        }
        if (cotas && !pasada && ((lugar > 1 && carriles_previa > 0) ||
                                 (lugar <= 1 && carril > 1 && tipo_ultima == DAL_COTA_UN_LADO)))
            paso = 0;
        const double desp_carril = carril <= 1 ? p->separacion : desp[carril - 1] + paso + H1 * cuenta_cotas;
        desp[carril] = desp_carril;

        // a pick looks at every bar of the alignment, grouped ones too (the
        // command then works on the grouping)
        const BOOL pertenece = b->nAgrupacion == p->nAgrupacion || (p->nAgrupacion == 0 && agrupadas && reticular) ||
                               p->modo == DAL_ELEGIR;
        const double off = desp_carril + p->desplazamiento;
        const double ox = m.nx * off + m.despx, oy = m.ny * off + m.despy;
        // position dimensions, laid out for every bar (they move the lanes),
        // drawn for the bars of this drawing
        carriles_previa = 0;
        if (cotas && b->nAgrupacion != FAL_FICTICIA) {
            if (lugar <= 1 && pendiente) pendiente = 0;
            else {
                pc.barra = b, pc.origen = punto_t{ox, oy}, pc.carril = 0;
                pc.dibujar = pertenece && p->modo == DAL_DIBUJAR;
                if (pc.dibujar && pantalla) gcolor(8);
                dal_cota_resultado_t rc = {};
                const int k = dal_acota_posicion(&pc, &rc);
                pendiente = rc.pendiente;
                if (r != NULL) r->cotas += rc.dibujadas;
                carriles_previa = k;
                lado_previa = rc.lado, tipo_ultima = rc.tipo;
                if (k > 0) cuenta_cotas += k;
                if (rc.tipo != DAL_COTA_NINGUNA) {
                    const double a = ejeX ? rc.a.x : rc.a.y, e = ejeX ? rc.b.x : rc.b.y;
                    if (!hay_cota) ejeI_cota = std::min(a, e), ejeD_cota = std::max(a, e);
                    else ejeI_cota = std::min({ejeI_cota, a, e}), ejeD_cota = std::max({ejeD_cota, a, e});
                    hay_cota = CIERTO;
                }
            }
        }
        if (!pertenece || p->modo == DAL_CONTAR) continue;
        punto_t p1 = {b->xgi + ox, b->ygi + oy}, p2 = {b->xgd + ox, b->ygd + oy};
        double pI, pD;
        dal_patillas(b, &pI, &pD);
        // merged waffle bars of one bundle
        int cuenta = b->cada;
        const int longitud = dal_longitud_barra(b, s, c);
        if (reticular)
            while (b->sig != NULL && std::abs((int)b->sig->numero_en_paquete) > 1 && b->sig->indDiam == b->indDiam &&
                   dal_longitud_barra(b->sig, s, c) == longitud && b->sig->pataI == b->pataI &&
                   b->sig->pataD == b->pataD) {
                b = b->sig;
                cuenta += b->cada;
            }
        const punto_t q1 = {p1.x + pI * m.gx, p1.y + pI * m.gy}, q2 = {p2.x + pD * m.gx, p2.y + pD * m.gy};
        if (r != NULL)
            for (int k = std::min(std::max(lugar, 1), 5) - 1; k < 5; k++) r->paquete[2 * k] = p1, r->paquete[2 * k + 1] = p2;
        if (p->modo == DAL_ELEGIR) {
            // distance mode 1: perpendicular, only bars whose span holds the foot
            const double d = p->distancia == 1 ? distancia_perpendicular(p->punto, p1, p2)
                                               : distancia_segmento(p->punto, p1, p2);
            if (d >= 0 && (mejor < 0 || d < mejor)) {
                mejor = d;
                if (r != NULL) {
                    r->elegida = const_cast<fal_t *>(b), r->distancia = d;
                    r->extremos[0] = pI != 0 ? q1 : p1, r->extremos[1] = p1, r->extremos[2] = p2;
                    r->extremos[3] = pD != 0 ? q2 : p2;
                }
            }
            continue;
        }
        if (p->marcas != 2 && (pantalla || p->salida != NULL)) {
            if (pantalla) gcolor(dap_color_diametro(p->acero, b->indDiam));
            else fpx_activa_elemento(p->salida, (int16_t)p->capa_barras, (int16_t)p->capa_barras, p->capas);
            linea(p, p1, p2, r);
            if (pI != 0) linea(p, q1, p1, r);
            if (pD != 0) linea(p, p2, q2, r);
            if (acotar_patillas && p->salida != NULL) {
                if (!pantalla) fpx_activa_elemento(p->salida, (int16_t)p->capa_textos, (int16_t)p->capa_textos, p->capas);
                if (pI != 0) dal_texto_patilla(p, p1, pI, m.gx, m.gy, c, s, pantalla, r);
                if (pD != 0) dal_texto_patilla(p, p2, pD, m.gx, m.gy, c, s, pantalla, r);
            }
        }
        // the bars a drawing measures
        const int barras_n = reticular ? cuenta * p->nPaquetes
                                       : (int)std::ceil(p->nPaquetes * 25.0 / (b->cada > 0 ? b->cada * 0.5 : 25.0) - 5e-05);
        if (sp_midiendo_barras()) {
            const sp_barra_medicion_t med = {(int16_t)b->indDiam, longitud / 100.0, barras_n};
            sp_anyade_barra_medicion(&med);
        }
        // a grouping's lengths: a place whose bars differ by less than 6 cm
        // takes its longest, so that no bar is scheduled shorter than it is;
        // otherwise the mark is of the mean and the text gives both ends
        const int i_lugar = std::min(std::max(lugar, 1), 5) - 1;
        const BOOL tablas = p->nAgrupacion != 0 && p->long_min != NULL && p->long_max != NULL;
        const int media = p->long_media != NULL ? p->long_media[i_lugar] : 0;
        int long_marca = longitud;
        if (media > 0) long_marca = media;
        else if (tablas && p->long_max[i_lugar] > 0) long_marca = p->long_max[i_lugar];
        if (r != NULL) r->longitud_marca[i_lugar] = long_marca;
        int marca = 0;
        if (p->marcas != 0)
            marca = dap_posicion_barra(barras_n, b->indDiam, long_marca - redondea_cm(pI) - redondea_cm(pD),
                                       redondea_cm(pI), redondea_cm(pD), media > 0, p->acero);
        // label: one a bundle, its parts joined by "+"
        if (textos_long || textos_diam) {
            if (lugar <= 1) rotulo.clear();
            else if (!rotulo.empty()) rotulo += "+";
            char parte[128] = "", sep[30] = "";
            const obra_t *obra = p->planta != NULL ? pl_obra(p->planta) : NULL;
            const BOOL pred = p->tipoMalla == ARM_PREDETERMINADA;
            const char *nombre =
                textos_diam ? dap_nombre_diametro(obra, b->indDiam, p->IoS, p->tipoMalla, pred ? b->dat_aux1 : -1) : "";
            const BOOL por_paquete = o != NULL && o->numero_barras_paquete[pantalla ? 1 : 0];
            if (pred && p->nPaquetes > 1 && por_paquete) {
                // bundles X bars, and the spacing of the reinforcement
                dap_texto_separacion(b->dat_aux2 * 10, sep, sizeof sep);
                snprintf(parte, sizeof parte, "%huX%hu%s c/%s", (unsigned short)p->nPaquetes, (unsigned short)cuenta,
                         nombre, sep);
            } else if (reticular) snprintf(parte, sizeof parte, "%d%s", cuenta, nombre);
            else {
                dap_texto_separacion(b->cada * 5, sep, sizeof sep);
                snprintf(parte, sizeof parte, "%s%s%s", nombre, textos_diam ? "c/" : "", textos_diam ? sep : "");
            }
            std::string t = parte;
            if (marca > 0 && p->marcas == 1) t = "[" + std::to_string(marca) + "]" + t;
            if (textos_long) {
                char l[48];
                if (tablas && media > 0 && p->long_min[i_lugar] != p->long_max[i_lugar])
                    snprintf(l, sizeof l, "%s%.2f/%.2f", t.empty() ? "" : " ", p->long_min[i_lugar] / 100.0,
                             p->long_max[i_lugar] / 100.0);
                else snprintf(l, sizeof l, "%s%.2f", t.empty() ? "" : " ", long_marca / 100.0);
                t += l;
            }
            rotulo += t;
        }
        ultimo_p1 = p1, ultimo_p2 = p2;
        const BOOL ultima_del_paquete = b->sig == NULL || std::abs((int)b->sig->numero_en_paquete) <= 1;
        if (ultima_del_paquete && !rotulo.empty() && p->marcas != 2 && p->salida != NULL) {
            double extra = p->separacion / 3;
            // a label that would meet the bundle's dimensions goes beyond them
            if (cuenta_cotas > 0 && hay_cota) {
                const double medio = ejeX ? (ultimo_p1.x + ultimo_p2.x) / 2 : (ultimo_p1.y + ultimo_p2.y) / 2;
                const double mitad = rotulo.size() * 0.8 * ALTURA_TEXTO / 2;
                if (medio - mitad < ejeD_cota && medio + mitad > ejeI_cota) extra = H1 * cuenta_cotas;
            }
            const double x = (ultimo_p1.x + ultimo_p2.x) / 2 + m.nx * extra, y = (ultimo_p1.y + ultimo_p2.y) / 2 + m.ny * extra;
            if (!pantalla) fpx_activa_elemento(p->salida, (int16_t)p->capa_textos, (int16_t)p->capa_textos, p->capas);
            if (dap_texto_armado(p->salida, rotulo.c_str(), p->IoS == 'I', x, y, FALSO, angulo_texto, s, c,
                                 ALTURA_TEXTO, pantalla ? 1 : p->divEscala) &&
                r != NULL)
                r->textos++;
            if (r != NULL) {
                snprintf(r->rotulo, sizeof r->rotulo, "%s", rotulo.c_str());
                r->punto_rotulo = punto_t{x, y}, r->hay_rotulo = CIERTO;
            }
            // the distribution line of a solid slab's bar line: from the bar
            // to where a line across it meets the label
            if (reparto) {
                punto_t a = ultimo_p1, e = ultimo_p2, cruce;
                if (lado < 0) std::swap(a, e);
                const punto_t across = {m.nx, m.ny};
                int gI = dal_estado_gancho(pI, b->patI_desnivel), gD = dal_estado_gancho(pD, b->patD_desnivel);
                if (lado < 0) std::swap(gI, gD);
                if (dal_punto_cruce_texto(rotulo.c_str(), punto_t{x, y}, ALTURA_TEXTO, s, c, a, e, across, across,
                                          NULL, p->HoV, gI, gD, &cruce)) {
                    // the foot of the crossing on the bar
                    const double bx = e.x - a.x, by = e.y - a.y, l2 = bx * bx + by * by;
                    const double t = l2 > 0 ? ((cruce.x - a.x) * bx + (cruce.y - a.y) * by) / l2 : 0;
                    const punto_t pie = {a.x + t * bx, a.y + t * by};
                    dal_linea_agrupacion(pie, cruce, s, c, &trazo, p->tipoMalla, 2, CIERTO, DAL_TAM_MARCA_REPARTO);
                }
            }
            rotulo.clear();
        }
    }
    dal_escribe_trazo(&trazo, capa_lineas, -1);
    if (r != NULL && p->modo == DAL_CONTAR) r->distancia = max_carril;
}
