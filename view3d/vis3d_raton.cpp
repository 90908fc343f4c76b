// vis3d_raton.cpp - picking and information in the 3D view.
#include "vis3d_raton.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "defmath.h"
#include "dlginfo.h"
#include "elemento.h"
#include "frbahinc.h"
#include "frbarr3d.h"
#include "frcable.h"
#include "frcongas.h"
#include "frpilar.h"
#include "frtipos.h"
#include "frtrian6.h"
#include "frtubo.h"
#include "getelem.h"
#include "lin_elem.h"
#include "mui.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkmsg.h"
#include "vis3d.h"
#include "vol_proy.h"
#include "vplan.h"
#include "vplan_atributos.h"

// Finds the element nearest the pointer in the 3D view, highlights it and shows its data. Mouse
// events drive vis3d_func_raton: a move stores the new point, further events at that point advance
// vis3d_busca_elemento, and vis3d_resalta is called when no search is pending. Button '1' passes
// the highlighted position to vis3d_info_seleccionado, which shows the text built by
// vis3d_texto_info. dlgvis3d_t keeps the state between events: siguiente_busqueda is where to
// resume (0 when none is pending), candidato the best position so far, linea_seleccionada the
// highlighted one or -1. Positions index seleccionados, which holds the element numbers.
#define MODULO_FUENTE "vis3d_raton (VISTA3D)"

// ---------------------------------------------------------------- the search

// Positions desde..hasta (excluded) of the selection whose zones meet bits:
// the nearest becomes the candidate.  true when one lies at distance 0.
static bool mira_posiciones(dlgvis3d_t *d, double x, double y, uint16_t bits, uint32_t desde, uint32_t hasta)
{
    for (uint32_t p = desde; p < hasta; p++) {
        // The zone mask is tested before the geometry is read, so elements in other parts of the
        // screen cost one AND each.
        if (p >= d->array_de_zonas.size() || (d->array_de_zonas[p] & bits) == 0) continue;
        LinElem lin;
        int16_t mirar_centro = 0;
        double cx = 0.0, cy = 0.0, cz = 0.0;
        uint8_t color = 0;
        if (!getelem_geometria(d->seleccionados[p], &lin, 1, &mirar_centro, &cx, &cy, &cz, &color,
                               (int)d->modo_de_lineas, NULL, 0, NULL, d->tam_simbolo))
            continue;
        // Stays at DBL_MAX when no segment gives a length on the screen; the strict comparison
        // below then keeps the element from becoming the candidate.
        double dist = DBL_MAX;
        if (mirar_centro) {
            double u, v;
            d->vista.transforma(cx, cy, cz, &u, &v, NULL, NULL, NULL, 0);
            // Elements picked by their centre are measured by the sum of both offsets: 0.3 and 0.4
            // away counts as 0.7, where a segment's distance would be 0.5.
            dist = std::fabs(u - x) + std::fabs(v - y);
        } else {
            lin.por_segmento_proyectado(d->vista, [&](double u1, double v1, double u2, double v2) {
                // A segment seen end on projects to a single point and is passed over.
                if (u1 == u2 && v1 == v2) return;
                double fx, fy;
                dist = std::fmin(dist, mt_distancia_punto_segmento(x, y, u1, v1, u2, v2, &fx, &fy));
            });
        }
        // Strictly less, so of two elements at the same distance the earlier position in the
        // selection stays the candidate.
        if (dist < d->distancia_minima) {
            d->distancia_minima = dist;
            d->candidato = (int32_t)p;
        }
        if (d->distancia_minima == 0.0) return true;
    }
    return false;
}

// Resumable search: each call goes on from siguiente_busqueda and returns the best position so
// far, or -1. The answer is final only when siguiente_busqueda is 0 on return. An empty selection
// ends at once with -1.
int32_t vis3d_busca_elemento(dlgvis3d_t *d, double x, double y, int64_t px, int64_t py)
{
    if (d == NULL) return -1;
    if (d->siguiente_busqueda == 0) {
        d->candidato = -1;
        d->distancia_minima = DBL_MAX;
    }
    const uint16_t bits = d->zonas.bits_punto(px, py);
    // Steps of VIS3D_PASO_BUSQUEDA positions while ms_busqueda of work lasts
    // (0: one step): the same result with fewer events.
    const auto inicio = std::chrono::steady_clock::now();
    const uint32_t n = d->num_de_seleccionados;
    uint32_t p = d->siguiente_busqueda;
    bool cero;
    do {
        // The sum is made in 64 bits so that it cannot wrap near the top of the 32-bit range
        // before being limited to n.
        const uint32_t hasta = (uint32_t)std::min<uint64_t>((uint64_t)p + VIS3D_PASO_BUSQUEDA, n);
        cero = mira_posiciones(d, x, y, bits, p, hasta);
        p = hasta;
    } while (!cero && p < n && d->ms_busqueda > 0.0 &&
             std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count() <
                 d->ms_busqueda);
    // Distance 0 cannot be bettered, so the search also ends there without looking at the
    // remaining positions. candidato is kept, because the mouse handler still reads it after the
    // end.
    if (cero || p >= n) {
        d->siguiente_busqueda = 0;   // the search has ended
        d->distancia_minima = DBL_MAX;
    } else {
        d->siguiente_busqueda = p;
    }
    return d->candidato;
}

// ---------------------------------------------------------------- the highlight

// Position p drawn over the main view in exclusive or: once in its colour,
// once in the highlight's, so that the same drawing again puts it back.
static void dibuja_resalte(dlgvis3d_t *d, vplan_salida_t *salida, int32_t p)
{
    // The -1 of "nothing highlighted" draws nothing, so callers need not test for it.
    if (p < 0 || (uint32_t)p >= d->num_de_seleccionados) return;
    LinElem *propia = NULL;
    uint8_t color = 1;
    const LinElem *lin = vis3d_segmentos(d, d->seleccionados[(uint32_t)p], &propia, &color);
    if (lin != NULL)
        for (int pasada = 0; pasada < 2; pasada++) {
            // In exclusive or, a pixel that holds the element's colour c becomes c ^ c ^ h = h,
            // the highlight's colour; drawing both passes again gives h ^ c ^ h = c.
            vplan_pon_pluma(salida, color);   // as the main view draws it
            if (pasada == 1) vplan_pon_color(salida, VIS3D_COLOR_RESALTE);
            lin->dibuja(salida, d->vista, d->zonas, NULL, FALSO);
        }
    // propia is set apart from lin because the segments may belong to someone else; only what came
    // back through propia is freed here, and deleting NULL does nothing.
    delete propia;
}

// Moves the highlight to position p, or takes it off with -1. While the view is being drawn, or in
// a mode other than ESQUEMA and ALAMBRICO, it returns with linea_seleccionada unchanged.
void vis3d_resalta(dlgvis3d_t *d, int32_t p)
{
    if (d == NULL || p == d->linea_seleccionada) return;
    if (d->dibujando || (d->tipo_modelado != ESQUEMA && d->tipo_modelado != ALAMBRICO)) return;
    mui_t *ui = d->vistas_mui[0];
    vplan_salida_t *salida = ui != NULL ? vplan_salida_pantalla_actual() : NULL;
    if (salida == NULL) {   // no view on a screen (the tests): nothing to draw
        d->linea_seleccionada = p;
        return;
    }
    mui_estado_t guardado;
    mui_ActivaEscala(ui, &guardado);
    mui_t *antes = mui_ActivaUserItem(ui);
    mui_ClipVista();
    vplan_modo_xor(salida, CIERTO);
    // linea_seleccionada must name what is on the screen now: exclusive or removes the old
    // highlight only if the same element is drawn again, so the field changes between the two
    // drawings.
    dibuja_resalte(d, salida, d->linea_seleccionada);   // the old one back as it was
    d->linea_seleccionada = p;
    dibuja_resalte(d, salida, p);
    vplan_modo_xor(salida, FALSO);
    vplan_pon_pluma(salida, 1);   // the ink
    mui_RestauraEscala(salida, &guardado);
    mui_ActivaUserItem(antes);
}

// ---------------------------------------------------------------- the mouse

void vis3d_func_raton(qdlog, mui_t *, qevt e)
{
    dlgvis3d_t *d = vis3d_activo();
    if (d == NULL || e == NULL) return;
    if (e->boton == '1') {
        vis3d_info_seleccionado(d);
        return;
    }
    // The low 16 bits hold x and the next 16 hold y, both signed: 0x0014FFFB gives px = -5 and py
    // = 20. The pixels are kept for the zone test, while the distances use metres.
    const int64_t px = (int16_t)(e->posicion & 0xFFFF), py = (int16_t)(e->posicion >> 16);
    double x = (double)px, y = (double)py;
    mui_PixelsAMetros(&x, &y);
    int32_t resultado;
    // A move only stores the point and takes the candidate already known; searching waits for an
    // event that finds the pointer still there.
    if (!SON_IGUALES(x, d->raton_x) || !SON_IGUALES(y, d->raton_y)) {
        d->raton_x = x;
        d->raton_y = y;
        resultado = d->candidato;
    } else {
        resultado = vis3d_busca_elemento(d, x, y, px, py);
    }
    // Candidates of an unfinished search are not shown, so the highlight does not jump from
    // element to element while the steps go on.
    if (d->siguiente_busqueda == 0) vis3d_resalta(d, resultado);
}

// ---------------------------------------------------------------- the information

BOOL vis3d_formato_conforme(const char *f, const char *tipos)
{
    if (f == NULL || tipos == NULL) return FALSO;
    size_t k = 0;
    for (const char *c = f; *c != '\0'; c++) {
        if (*c != '%') continue;
        c++;
        if (*c == '%') continue;
        while (*c == '-' || *c == '+' || *c == ' ' || *c == '#' || *c == '0') c++;
        while (*c >= '0' && *c <= '9') c++;
        if (*c == '.') {
            c++;
            while (*c >= '0' && *c <= '9') c++;
        }
        if (*c == 'l') c++;   // %lf is a double too
        char clase;
        switch (*c) {
        case 's': clase = 's'; break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': clase = 'f'; break;
        default: return FALSO;   // another kind, a '*' width, or the text's end
        }
        // When f has more conversions than tipos, tipos[k] is the closing zero, which matches no
        // class, so k never runs past the end.
        if (tipos[k] != clase) return FALSO;
        k++;
    }
    return tipos[k] == '\0' ? CIERTO : FALSO;
}

namespace {

// One value for a format: clase tells which of the two other members counts, and the other stays
// empty or zero.
struct Valor {
    char clase;   // 's' or 'f'
    std::string texto;
    double numero;
};

// Takes a copy of the catalog text into a string and releases it, so callers own nothing that must
// be freed.
std::string texto_entorno(uint16_t n)
{
    char *t = msg_copia_texto_entorno(n, 0);
    std::string s = t != NULL ? t : "";
    if (t != NULL) msg_libera_copia(t);
    return s;
}

std::string letra_seccion(char c, BOOL de_pilar)
{
    switch (c) {
    case 'G': return texto_entorno(1290);
    case 'L': return texto_entorno(1304);
    case 'R': return texto_entorno(1301);
    case 'C':
        // 'C' is accepted for a column only; for a bar it leaves the switch and ends like an
        // unknown letter, with an internal error and "?".
        if (de_pilar) return texto_entorno(1310);
        break;
    default: break;
    }
    ERROR_INTERNO();
    return "?";
}

std::string letra_cortante(char c)
{
    switch (c) {
    case 'N': case 'n': return texto_entorno(687);
    case 'S': case 's': return texto_entorno(686);
    case 'T': case 't': return texto_entorno(219);
    default: ERROR_INTERNO(); return "?";
    }
}

Valor s(const std::string &t) { return {'s', t, 0.0}; }
Valor f(double v) { return {'f', std::string(), v}; }

// The format filled with the values, conversion by conversion (the format
// was checked against them).
std::string rellena(const char *formato, const std::vector<Valor> &valores)
{
    std::string r;
    size_t k = 0;
    for (const char *c = formato; *c != '\0'; c++) {
        if (*c != '%') {
            r += *c;
            continue;
        }
        if (c[1] == '%') {
            r += '%';
            c++;
            continue;
        }
        // ini stays on the percent sign while c advances to the conversion letter, so conv is one
        // whole conversion such as "%.3f", which turns 0.25 into "0.250".
        const char *ini = c++;
        while (*c != '\0' && std::strchr("sfFeEgG", *c) == NULL) c++;
        if (*c == '\0' || k >= valores.size()) break;
        std::string conv(ini, (size_t)(c - ini + 1));
        // Without the l, "%lf" is "%f" and "%ls", which the check also lets through, becomes the
        // "%s" that the char text needs.
        if (conv.find('l') != std::string::npos) conv.erase(conv.find('l'), 1);
        char buf[512];
        if (valores[k].clase == 's')
            std::snprintf(buf, sizeof buf, conv.c_str(), valores[k].texto.c_str());
        else
            std::snprintf(buf, sizeof buf, conv.c_str(), valores[k].numero);
        r += buf;
        k++;
    }
    return r;
}

}   // namespace

// The prefix holds no percent sign, so putting it before a format that has been checked does not
// shift the values. It appears only when ENPRUEBA is set in the environment and the element has a
// number.
std::string vis3d_titulo_info(const char *formato, const elemento_t &e)
{
    std::string r;
    if (std::getenv("ENPRUEBA") != NULL && e.ielem_front != ELEM_SIN_NUMERO) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "(ielem_front=%lu)\n", (unsigned long)e.ielem_front);
        r = buf;
    }
    return r + (formato != NULL ? formato : "");
}

// Each case sets the message number, the classes its format must have, a layout of its own and the
// values. tipos, propio and v must agree in order and kind: only the catalog's format is checked,
// and propio is used as it stands. FALSO leaves texto untouched.
BOOL vis3d_texto_info(const elemento_t &e, std::string *texto)
{
    if (texto == NULL || e.datos == NULL) return FALSO;
    uint16_t mensaje = 0;
    const char *tipos = "";
    const char *propio = "";   // the code's own layout, for a catalog format that does not fit
    std::vector<Valor> v;
    switch (e.tipo) {
    case FR_BAHORZINC: {
        const bahorzinc_t *b = (const bahorzinc_t *)e.datos;
        mensaje = 2078, tipos = "sffs", propio = "Viga %s %.3f x %.3f %s";
        v = {s(letra_seccion(b->tipo, FALSO)), f(b->b), f(b->h), s(letra_cortante(b->def_a_cort))};
        break;
    }
    case FR_PILAR: {
        const frpilar_t *p = (const frpilar_t *)e.datos;
        // giro goes from radians to degrees: 1.5708 * 360 / 6.2832 gives 90.
        mensaje = 2079, tipos = "sfffs", propio = "Pilar %s %.3f x %.3f %.2f %s";
        const char c = p->def_a_cort;
        v = {s(letra_seccion(p->tipo, CIERTO)), f(p->b), f(p->h), f(p->giro * 360.0 / 6.283185307179586),
             s(texto_entorno(c == 'S' || c == 's' ? 686 : 687))};
        break;
    }
    case FR_TRIANG6: {
        const triang6_t *t = (const triang6_t *)e.datos;
        mensaje = 2080, tipos = "fff", propio = "%.3f %.3f %.3f";
        v = {f(t->t1), f(t->t2), f(t->t3)};
        break;
    }
    case FR_BARRA3D: {
        const frbarr3d_t *b = (const frbarr3d_t *)e.datos;
        mensaje = 2081, tipos = "sffs", propio = "%s %.3f x %.3f %s";
        v = {s(letra_seccion(b->tipo, FALSO)), f(b->b), f(b->h), s(texto_entorno(686))};
        break;
    }
    case FR_TUBO: {
        const frtubo_t *t = (const frtubo_t *)e.datos;
        mensaje = 2082, tipos = "ff", propio = "%.4f %g";
        v = {f(t->diametro), f(t->rugosidad)};
        break;
    }
    case FR_CABLE: {
        const frcable_t *c = (const frcable_t *)e.datos;
        mensaje = 214, tipos = "fs", propio = "%g %s";
        std::string fase;
        if (c->fase == 'M' || c->fase == 'm') fase = texto_entorno(216);
        else if (c->fase == 'T' || c->fase == 't') fase = texto_entorno(217);
        else {
            ERROR_INTERNO();
            fase = "?";
        }
        v = {f(c->seccion), s(fase)};
        break;
    }
    case FR_CONGAS: {
        const frcongas_t *g = (const frcongas_t *)e.datos;
        mensaje = 215, tipos = "ff", propio = "%.4f %g";
        v = {f(g->diametro), f(g->presion_servicio)};
        break;
    }
    default: return FALSO;   // floor parts, pumps and nodes
    }
    std::string formato = texto_entorno(mensaje);
    if (!vis3d_formato_conforme(formato.c_str(), tipos)) {
        static std::set<uint16_t> s_avisados;
        // insert tells whether the number is new, so a format that does not fit is reported once
        // per message and not at every query.
        if (s_avisados.insert(mensaje).second)
            aviso_interno("El formato del mensaje %d no toma los valores del elemento", 0, (int)mensaje);
        formato = propio;
    }
    *texto = rellena(vis3d_titulo_info(formato.c_str(), e).c_str(), v);
    return CIERTO;
}

void vis3d_info_elemento(uint32_t ielem)
{
    elemento_t e{};
    if (!getelem_lee_elemento(ielem, &e)) return;
    std::string texto;
    const BOOL hay = vis3d_texto_info(e, &texto);
    // The text is a string of its own by now, so the element can be released before the dialog
    // opens.
    elemento_libera(&e);
    // Passed through "%s" so that a percent sign in the text is not read as a conversion.
    if (hay) di_DlogInfo("%s", texto.c_str());
}

void vis3d_info_seleccionado(dlgvis3d_t *d)
{
    if (d == NULL || d->linea_seleccionada < 0 || (uint32_t)d->linea_seleccionada >= d->num_de_seleccionados) return;
    // The element number is read first, because taking the highlight off sets linea_seleccionada
    // to -1.
    const uint32_t ielem = d->seleccionados[(uint32_t)d->linea_seleccionada];
    vis3d_resalta(d, -1);
    d->linea_seleccionada = -1;   // in a volume mode there is nothing drawn to take back
    vis3d_info_elemento(ielem);
}
