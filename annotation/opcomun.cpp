// opcomun.cpp - the option steps on dimension points (opcomun.h).
//
// The event of a step is recorded through the pick state of the menu
// control (opm_evento: the pointer point and a typed point); the capture
// aperture is 8 pixels at the current screen scale.
#define MODULO_FUENTE "opcomun (COTAS)"

#include "opcomun.h"

#include <cfloat>
#include <cmath>

#include "cotavist.h"
#include "ctrlmenu.h"
#include "dxccapt.h"
#include "entestad.h"
#include "entgeo.h"
#include "entprox.h"
#include "escalas.h"
#include "linestat.h"
#include "menutext.h"
#include "redibuja.h"
#include "sonido.h"
#include "veassert.h"

// Converted at each call because the scale changes with the zoom; a stored length would no longer
// match the aperture on screen.
static double tolerancia_captura(void) { return esc_PixelsAMetros(8); }

/* ---------------------------------------------------------------- the option of the mode */

int cvis_opcion_cotas(int tecla, int valor, geo_t *geo, BOOL *cambiado)
{
    // Hidden dimensions are shown and redrawn before the step, so the user never picks a text that
    // is not on the screen.
    if (!cvis_visibles()) {
        cvis_alterna_visibles();
        ls_redibuja();
    }
    // Leaving overrides whatever key came with the event, so the edit step below answers FINALIZAR
    // through cabecera.
    if (valor == -1) tecla = -1;
    int r;
    // The view chooses the set that is edited: the shown group, or the base set in the default
    // case. The 3D view has no editing, so it beeps and ends the option at once.
    switch (cvis_vista()) {
    case VISTA_GRUPO: r = ocom_opcion_edita(tecla, geo, cvis_grupo()); break;
    case VISTA_3D:
        sonido_pitido(4);
        r = FINALIZAR;
        break;
    default: r = ocom_opcion_edita_base(tecla, geo); break;
    }
    // The order matters: the mark is set, then reported, then cleared. If one step answers 2 and
    // the next is the leaving one, both report CIERTO, and the next session starts from FALSO.
    if (r == 2) cvis_pon_cambiado(CIERTO);
    if (cambiado != NULL) *cambiado = cvis_cambiado();
    if (r == FINALIZAR) cvis_pon_cambiado(FALSO);
    return r;
}

/* ---------------------------------------------------------------- the event */

static punto_t *s_actual = NULL, *s_teclado = NULL;
// Lets ocom_punto tell a click from a movement: s_actual counts as a designated point only when
// this is '1'.
static int s_tecla = 0;

// ocom_punto takes no event argument and reads these statics, so a step must pass through here (by
// way of cabecera) before it asks for the point.
static void lee_evento(int tecla)
{
    punto_t *anterior = NULL;
    opm_evento(tecla, &s_actual, &anterior, &s_teclado, NULL);
    s_tecla = tecla;
}

// The head every option step starts with: -1, 0 or 1 when the step ends
// there, 2 to go on.
static int16_t cabecera(int tecla)
{
    lee_evento(tecla);
    if (tecla == -1) return FINALIZAR;
    // Tested before the end button: a '2' that arrives with neither a pointer point nor a typed
    // one answers 0, not 1.
    if (s_actual == NULL && s_teclado == NULL) return 0;
    if (tecla == '2') return 1;
    if (tecla == '4') return 0;
    return 2;
}

// A group outside the geometry is reported and the step does nothing.
static bool comprueba_grupo(uint16_t grupo, const geo_t *geo)
{
    // With numAsoc 3, groups 0 to 2 and USHRT_MAX pass and 3 fails. The result is also returned,
    // so callers stop before PunAsoc is indexed.
    const bool bien = grupo == USHRT_MAX || grupo < geo->numAsoc;
    ASERTO_TEXTO(bien, "grupo == USHRT_MAX || grupo < geo->numAsoc");
    return bien;
}

// Looks for a snap from the tablet press point and gives defecto unchanged when there is none;
// ocom_punto relies on that to recognise a click that did not snap.
punto_t ocom_captura(int tecla, punto_t defecto, const geo_t *geo)
{
    dxc_func_captura_t f = geo != NULL ? reinterpret_cast<dxc_func_captura_t>(geo->captura) : NULL;
    punto_t p = *menu_punto_pulsacion_tableta();
    const dxc_captura_t *c = dxc_captura(static_cast<char>(tecla), &p, f, geo != NULL ? geo->datos_app : NULL);
    if (c == NULL) return defecto;
    if (c->tipo < 1 || c->tipo > 6) {
        ERROR_INTERNO();
        return defecto;
    }
    return dxc_punto_de_captura(c);
}

// A typed point wins over a click. Without either, *p is left as it was, while the tolerance and
// the offset are still set to 0.
BOOL ocom_punto(const geo_t *geo, double *tolerancia, BOOL sin_captura, double *desfase, punto_t *p)
{
    if (desfase != NULL) desfase[0] = desfase[1] = 0;
    double t = 0;
    BOOL hay = CIERTO;
    if (s_teclado != NULL) {
        *p = *s_teclado;
    } else if (s_tecla == '1' && s_actual != NULL) {
        if (sin_captura) {
            *p = *menu_punto_pulsacion_tableta();
            t = tolerancia_captura();
        } else {
            // Kept by value because the offset and the tolerance are both measured from the
            // position before the snap.
            const punto_t puntero = *s_actual;
            *p = ocom_captura('1', puntero, geo);
            if (desfase != NULL) {
                // A pointer at (5.5, 2) snapped to (5, 2) gives (0.5, 0): added to *p, the offset
                // leads back to the pointer.
                desfase[0] = puntero.x - p->x;
                desfase[1] = puntero.y - p->y;
            }
            opm_pon_punto(p);
            // Exact comparison is right here, since an unsnapped click returns the very same
            // doubles. Only then is the aperture used; a snapped point is exact.
            t = p->x == puntero.x && p->y == puntero.y ? tolerancia_captura() : 0;
        }
    } else {
        hay = FALSO;
    }
    if (tolerancia != NULL) *tolerancia = t;
    return hay;
}

const punto_t *cota_punto_pulsado(const geo_t *geo, double *magnitud, BOOL sin_captura, double *desplazamiento)
{
    static punto_t s_pulsado = {0, 0};
    if (desplazamiento != NULL) desplazamiento[0] = desplazamiento[1] = 0;
    const entx_ganchos_t *g = entx_ganchos();
    // Asking for a distance excludes asking for a point. The distance is stored before the zone is
    // tested, so it is set even when the answer is NULL.
    if (magnitud != NULL) {
        *magnitud = g->c2_valor_tecleado != NULL ? g->c2_valor_tecleado() : DBL_MAX;
    } else if (g->c2_punto_tecleado != NULL) {
        punto_t *t = g->c2_punto_tecleado(CIERTO);
        if (t != NULL) {
            s_pulsado = *t;
            // The typed point comes allocated and is released here, once copied into the static
            // one that the caller sees.
            p_libera(t);
            return &s_pulsado;
        }
    }
    // Tested after the typed point, which therefore counts wherever the pointer is.
    if (ente_zona_pulsacion() != ENTE_ZONA_DIBUJO) return NULL;
    const punto_t puntero = ente_punto_pulsacion();
    s_pulsado = sin_captura ? puntero : ocom_captura('1', puntero, geo);
    if (desplazamiento != NULL) {
        desplazamiento[0] = puntero.x - s_pulsado.x;
        desplazamiento[1] = puntero.y - s_pulsado.y;
    }
    return &s_pulsado;
}

int16_t opcom_distancia_alineado(uint16_t punto, geo_t *geo, double distancia)
{
    ASERTO_TEXTO(punto < geo->PunBase.numero && geo->PunBase.lista[punto].tipo == COTA_ALIN,
                 "punto < geo->PunBase.numero");
    // Repeats the asserted condition so that a bad index leaves with 1 before the list is used.
    if (punto >= geo->PunBase.numero || geo->PunBase.lista[punto].tipo != COTA_ALIN) return 1;
    cota_punto_t *p = &geo->PunBase.lista[punto];
    double x1, y1, x2, y2;
    cota_xy_ref(p->alin.punto1, &geo->PunBase, &x1, &y1);
    cota_xy_ref(p->alin.punto2, &geo->PunBase, &x2, &y2);
    // With ends 5 apart, distances between 0.001 and 4.999 are taken. Any other leaves incr as it
    // was, and the box opens with that value.
    if (distancia > 0.001 && distancia < std::hypot(x2 - x1, y2 - y1) - 0.001) p->alin.incr = distancia;
    return egeo_edita_alin(cota_ref(punto, CIERTO), USHRT_MAX, geo, 0);
}

/* ---------------------------------------------------------------- segments */

BOOL ocom_busca_segmento(punto_t p, double tolerancia, const geo_t *geo, uint16_t grupo, cota_ref_t *segmento)
{
    // An exact point has tolerance 0; the minimum absorbs the rounding of coordinates that lie on
    // the segment.
    const double t = std::fmax(tolerancia, 0.001);
    if (!comprueba_grupo(grupo, geo)) return FALSO;
    // The group's own segments are tried first, so one within reach wins even over a nearer base
    // segment.
    if (grupo != USHRT_MAX &&
        cota_seg_cercano(p.x, p.y, t, FALSO, grupo, geo, NULL, segmento, NULL, NULL))
        return CIERTO;
    return cota_seg_cercano(p.x, p.y, t, CIERTO, grupo, geo, NULL, segmento, NULL, NULL);
}

int16_t ocom_opcion_segmento(int tecla, const geo_t *geo, uint16_t grupo, cota_ref_t *segmento, punto_t *p)
{
    const int16_t c = cabecera(tecla);
    if (c != 2) return c;
    punto_t q;
    double t;
    if (!ocom_punto(geo, &t, CIERTO, NULL, &q)) return 0;
    // A miss answers 0, which keeps the option waiting for another click; p is written only
    // together with the answer 2.
    if (!ocom_busca_segmento(q, t, geo, grupo, segmento)) return 0;
    if (p != NULL) *p = q;
    return 2;
}

/* ---------------------------------------------------------------- points */

int16_t ocom_designa(punto_t capturado, double tol_captura, punto_t pulsado, double tol_pulsado, geo_t *geo,
                     char tipo, uint16_t grupo, void *datos, cota_ref_t *punto, BOOL *nuevo, double *desfase,
                     cota_ref_t movido)
{
    if (!comprueba_grupo(grupo, geo)) return 0;
    const BOOL de_base = grupo == USHRT_MAX ? CIERTO : FALSO;
    // Only a base point carries flags of associated sets; for a group the array stays NULL.
    BOOL *asoc = de_base ? cota_crea_asoc(FALSO, geo->numAsoc) : NULL;
    cota_puntos_t *pts = cota_puntos_geo(de_base, grupo, geo);
    const double t = std::fmax(tol_pulsado, 0.001);
    cota_ref_t r;
    int16_t res;
    BOOL es_nuevo = FALSO;
    // The raw click is tried first, so an existing point under the pointer is preferred to a snap
    // that would lead elsewhere.
    if (cota_punto_cercano(pulsado.x, pulsado.y, t, tipo, grupo, pts, &r)) {
        egeo_desfase(pts, tipo, r, pulsado.x, pulsado.y, desfase);
        // Horizontal and vertical points still go through the entry step when one is found, at the
        // raw position; other kinds are finished with the reference found.
        if (tipo == 'H' || tipo == 'V') {
            res = egeo_entra_horver(datos, de_base, grupo, asoc, geo, '1', pulsado.x, pulsado.y, tipo, tol_pulsado,
                                    movido, punto, &es_nuevo, desfase);
        } else {
            if (punto != NULL) *punto = r;
            res = 2;
        }
    } else if (tipo == 'H' || tipo == 'V') {
        res = egeo_entra_horver(datos, de_base, grupo, asoc, geo, '1', capturado.x, capturado.y, tipo, tol_captura,
                                movido, punto, &es_nuevo, desfase);
    } else {
        res = egeo_entra_punto(datos, de_base, grupo, asoc, geo, '1', capturado.x, capturado.y, tol_captura, movido,
                               punto, &es_nuevo, desfase);
    }
    // A new point keeps the flag array it was entered with, so it is released only when nothing
    // was created.
    if (!es_nuevo) cota_libera_asoc(&asoc, de_base, geo->numAsoc);
    if (nuevo != NULL) *nuevo = es_nuevo;
    return res;
}

int16_t opcom_punto_en_conjunto(geo_t *geo, char tipo, uint16_t grupo, cota_ref_t *punto, BOOL *nuevo, double *desfase)
{
    punto_t pulsado, capturado;
    double tp, tc;
    // The event is read twice, raw and then snapped, because ocom_designa needs both. A typed
    // point gives the same position twice, with tolerance 0.
    if (!ocom_punto(geo, &tp, CIERTO, NULL, &pulsado)) return 0;
    if (desfase != NULL) desfase[0] = desfase[1] = 0;
    ocom_punto(geo, &tc, FALSO, desfase, &capturado);
    return ocom_designa(capturado, tc, pulsado, tp, geo, tipo, grupo, NULL, punto, nuevo, desfase,
                        cota_punto_nulo());
}

int16_t ocom_opcion_punto(int tecla, geo_t *geo, char tipo, uint16_t grupo, cota_ref_t *punto, BOOL *nuevo,
                          double *desfase)
{
    // Cleared before cabecera, so a step that ends early also leaves a defined offset.
    if (desfase != NULL) desfase[0] = desfase[1] = 0;
    const int16_t c = cabecera(tecla);
    if (c != 2) return c;
    return opcom_punto_en_conjunto(geo, tipo, grupo, punto, nuevo, desfase);
}

int16_t ocom_opcion_punto_base(int tecla, geo_t *geo, char tipo, uint16_t *punto, BOOL *nuevo, double *desfase)
{
    cota_ref_t r = cota_punto_nulo();
    const int16_t res = ocom_opcion_punto(tecla, geo, tipo, USHRT_MAX, &r, nuevo, desfase);
    // The index alone is enough because the set is the base one; it is written only when a point
    // was designated.
    if (res == 2 && punto != NULL) *punto = r.ind;
    return res;
}

/* ---------------------------------------------------------------- editing and the origin */

int16_t ocom_opcion_edita(int tecla, geo_t *geo, uint16_t grupo)
{
    const int16_t c = cabecera(tecla);
    if (c != 2) return c;
    punto_t p;
    // No snap here: the dimension is picked by its text, and a snap could pull the point away from
    // it.
    if (!ocom_punto(geo, NULL, CIERTO, NULL, &p)) return 0;
    if (!comprueba_grupo(grupo, geo)) return 0;
    return egeo_edita_cota(grupo == USHRT_MAX ? CIERTO : FALSO, grupo, geo, tecla, p.x, p.y);
}

int16_t ocom_opcion_edita_base(int tecla, geo_t *geo) { return ocom_opcion_edita(tecla, geo, USHRT_MAX); }

void opcom_punto_anterior(cota_ref_t punto, const geo_t *geo, uint16_t grupo)
{
    if (!comprueba_grupo(grupo, geo)) return;
    // A group may refer to base points, so the reference's own flag decides too. Testing USHRT_MAX
    // first keeps it from being used as an index.
    const cota_puntos_t *pts = grupo == USHRT_MAX || punto.base ? &geo->PunBase : &geo->PunAsoc[grupo];
    punto_t p = {0, 0};
    cota_xy_ref(punto, pts, &p.x, &p.y);
    ls_pon_punto_origen(&p);
}

void opcom_punto_anterior_base(uint16_t punto, const geo_t *geo) { opcom_punto_anterior(cota_ref(punto, CIERTO), geo, USHRT_MAX); }
