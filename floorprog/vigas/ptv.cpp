// ptv.cpp - beam pieces against the slab panels (see ptv.h).
#define MODULO_FUENTE "ptv (VIGAS)"

#include "ptv.h"
#include "entraba.h"

#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "cursores.h"
#include "dibujo.h"
#include "encuentr.h"
#include "mensajes.h"
#include "velkmsg.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "escalas.h"
#include <algorithm>
#include <cstring>
#include "panyo.h"
#include "abacos.h"
#include "bidir.h"
#include "array.h"
#include "cadena.h"
#include "dibplant.h"
#include "poligon.h"
#include "recinto.h"
#include "divvigas.h"
#include "unevig.h"
#include <cfloat>
#include "planta.h"
#include "recintos.h"
#include "rv.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"

int8_t m_etapa = 1;
panyo_t *m_panyoModelo = NULL;
uint8_t m_copiarModelo = 0;
static panyo_t *s_panyoPendiente = NULL;

void ptv_dibuja_marca(const punto_t *p, planta_uni_t *planta)
{
    (void)planta;
    vplan_salida_t *salida = vplan_salida_actual();
    if (salida == NULL || p == NULL) return;
    vplan_pon_color(salida, 12);
    vplan_circulo_relleno(salida, p->x, p->y, std::fmax(esc_PixelsAMetros(3), 0.1));
}

static void dibuja(lista_t *vigas, planta_uni_t *planta)
{
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas))
        dv_dibuja_viga((viga_t *)l_dato(n), -1, 0, planta);
}

BOOL ptv_completa_panyo_pendiente(planta_uni_t *planta)
{
    panyo_t *pa = s_panyoPendiente;
    s_panyoPendiente = NULL;
    if (pa == NULL) return CIERTO;
    pa_borra_viguetas(pa);
    return pvt_obten_viguetas(pa, planta);
}

void ptv_trozo_dentro_de_panyo(trozo_viga_t *trv, panyo_t *pa)
{
    trv_asigna_panyo1(pa, trv);
    trv_asigna_panyo2(pa, trv);
    lista_t *l = l_copiar(pa_lista_trozos_viga(pa));
    l_insertar_unico(trv, l);
    pa_asigna_trozos_viga(l, pa);
    l_destruir(l);
}

/* ---------------------------------------------------------------- choosing the panel */

static BOOL toca_apoyo(const trozo_viga_t *t, apoyo_t *ap)
{
    for (apoyo_t *x : {trv_origen(t), trv_extremo(t)}) {
        if (ap_tipo(ap) == APO_PILAR) {
            if (ap_tipo(x) == APO_PILAR && ap_elemento(x) == ap_elemento(ap)) return CIERTO;
        } else if (ap_mismo_apoyo(x, ap)) {   // a displaced support stands for its base
            return CIERTO;
        }
    }
    return FALSO;
}

static BOOL panyo_toca_apoyo(const panyo_t *pa, apoyo_t *ap, const trozo_viga_t *excepto)
{
    trozo_viga_t **t = pa_trozos_viga(pa);
    for (uint16_t i = 0; i < pa_num_trozos_viga(pa); i++)
        if (t[i] != excepto && toca_apoyo(t[i], ap)) return CIERTO;
    return FALSO;
}

static BOOL dentro_estricto(const punto_t *p, panyo_t *pa) { return pa_punto_dentro_recs(p, pa, 1) == 1; }

// The cuts of segment a-b with the edges of a contour, in contour order.
static std::vector<punto_t> cortes(const punto_t *a, const punto_t *b, const lista_t *rec)
{
    std::vector<punto_t> r;
    if (rec == NULL || l_longitud(rec) < 2) return r;
    const punto_t *prev = (const punto_t *)l_dato(l_ultimo(rec));
    for (nodo_lista_t *n = l_primero(rec); n != NULL; n = l_siguiente(n, rec)) {
        const punto_t *q = (const punto_t *)l_dato(n);
        punto_t *x = p_corte_segmentos(a, b, prev, q);
        if (x != NULL) {
            if (r.empty() || !p_igual(&r.back(), x)) r.push_back(*x);
            p_libera(x);
        }
        prev = q;
    }
    return r;
}

static BOOL prueba_segmento(const punto_t *a, const punto_t *b, const lista_t *rec, panyo_t *pa)
{
    std::vector<punto_t> c = cortes(a, b, rec);
    if (c.size() >= 3) return CIERTO;
    if (c.empty()) return FALSO;
    punto_t cab = c.front(), col = c.back();
    if (c.size() == 1) {
        cab = *a;
        col = *b;
    }
    const BOOL enExtremos = (p_igual(&c.front(), a) || p_igual(&c.front(), b)) &&
                            (p_igual(&c.back(), a) || p_igual(&c.back(), b));
    if (!enExtremos) return CIERTO;
    ASERTO(!p_igual(&cab, &col));
    const punto_t m{(cab.x + col.x) / 2, (cab.y + col.y) / 2};
    return dentro_estricto(&m, pa);
}

static panyo_t *elige_panyo(trozo_viga_t *trv, const punto_t *A, const punto_t *B, planta_uni_t *planta)
{
    lista_t *panyos = pl_panyos(planta);
    std::vector<panyo_t *> candidatos;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (panyo_toca_apoyo(pa, trv_origen(trv), trv) || pa_punto_dentro(A, pa) != 0) candidatos.push_back(pa);
    }
    if (candidatos.empty()) return NULL;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        BOOL contiene;
        if (panyo_toca_apoyo(pa, trv_extremo(trv), trv)) {
            contiene = dentro_estricto(A, pa);
        } else {
            contiene = dentro_estricto(B, pa);
            if (!contiene) continue;
        }
        bool candidato = false;
        for (panyo_t *c : candidatos) candidato = candidato || c == pa;
        if (!candidato) continue;
        if (contiene) return pa;
        for (uint16_t i = 0; i < pa_num_recs(pa); i++)
            if (prueba_segmento(A, B, pa_rec_panyo(pa)[i], pa)) return pa;
    }
    return NULL;
}

// Whether a piece touching the panel at both ends runs through its interior.
static BOOL divide_panyo(const punto_t *A, const punto_t *B, panyo_t *pa)
{
    for (uint16_t i = 0; i < pa_num_recs(pa); i++) {
        lista_t *rec = pa_rec_panyo(pa)[i];
        std::vector<punto_t> c = cortes(A, B, rec);
        if (c.size() < 2) continue;
        std::sort(c.begin(), c.end(), [&](const punto_t &u, const punto_t &v) { return p_dist2(A, &u) < p_dist2(A, &v); });
        for (size_t k = 0; k + 1 < c.size(); k++) {
            const punto_t m{(c[k].x + c[k + 1].x) / 2, (c[k].y + c[k + 1].y) / 2};
            const int d = r_punto_dentro(&m, rec);
            if ((i == 0 && d != 0) || (i > 0 && d == 0)) return CIERTO;
        }
    }
    return FALSO;
}

/* ---------------------------------------------------------------- test points */

// Moves a 0.0005 along the direction from b to a.
static void desplaza(punto_t *a, const punto_t *b)
{
    const double dx = a->x - b->x, dy = a->y - b->y, d = std::sqrt(dx * dx + dy * dy);
    ASERTO_TEXTO(dx != DBL_MAX && dy != DBL_MAX && d != DBL_MAX, "dx != DBL_MAX && dy != DBL_MAX && d != DBL_MAX");
    if (!(d > 0) || d == DBL_MAX) return;
    a->x += 0.0005 * dx / d;
    a->y += 0.0005 * dy / d;
}

// At a support where a flanged beam meets: a moves to where a-b crosses the
// middle line between the side lines of the main beam there.
static void ajusta_ala(punto_t *a, const punto_t *b, apoyo_t *ap, const viga_t *propia)
{
    if (!ap_hay_viga_con_alas(ap)) return;
    BOOL hay = FALSO, pasante = FALSO;
    viga_t *vp = ap_viga_principal(ap, FALSO, 255, &hay, &pasante);
    if (vp == NULL || vp == propia) return;
    punto_t *org[4], *ext[4];
    vi_extremos_lados(vp, org, ext);
    if (org[0] == NULL || org[1] == NULL || ext[0] == NULL || ext[1] == NULL) return;
    if (!p_normal_corta(a, vi_punto_origen(vp), vi_punto_extremo(vp))) return;
    const punto_t m1 = {(org[0]->x + org[1]->x) / 2, (org[0]->y + org[1]->y) / 2};
    const punto_t m2 = {(ext[0]->x + ext[1]->x) / 2, (ext[0]->y + ext[1]->y) / 2};
    punto_t *x = p_corte(a, b, 1, &m1, &m2, 0);
    if (x == NULL) return;
    *a = *x;
    p_libera(x);
}

static BOOL en_pilar(const punto_t *p, const poligono_t *pg)
{
    if (pg_punto_en_contorno(p, pg)) return CIERTO;
    lista_t *rec = l_crear();
    for (int32_t i = 1; i <= pg_caras(pg); i++) l_insertar_cola(pg_vertice(i, pg), rec);
    const BOOL r = r_punto_dentro(p, rec) != 0;
    l_destruir(rec);
    return r;
}

// Where segment p-q cuts the outline: one cut gives it, several the
// midpoint of the first and the last.
static BOOL corte_pilar(const punto_t *p, const punto_t *q, const poligono_t *pg, punto_t *r)
{
    lista_t *c = pg_cortes(p, q, 0, pg);
    const BOOL hay = c != NULL && !l_vacia(c);
    if (hay) {
        const punto_t *u = (const punto_t *)l_dato(l_primero(c)), *v = (const punto_t *)l_dato(l_ultimo(c));
        *r = punto_t{(u->x + v->x) / 2, (u->y + v->y) / 2};
    }
    if (c != NULL) l_destruir_con_datos((void (*)(void *))p_libera, c);
    return hay;
}

// A column support whose outline does not hold a: a moves into the outline
// by the corners of the piece at a, its end face or its sides.
static void ajusta_pilar(punto_t *a, const punto_t *b, apoyo_t *ap, double izq, double der)
{
    if (ap_tipo(ap) != APO_PILAR) return;
    const bigpilar_t *bp = (const bigpilar_t *)ap_elemento(ap);
    const poligono_t *pg = bp != NULL ? bp_poligono(bp) : NULL;
    if (pg == NULL || pg_caras(pg) < 3 || en_pilar(a, pg)) return;
    const double dx = b->x - a->x, dy = b->y - a->y, d = std::sqrt(dx * dx + dy * dy);
    if (!(d > 0)) return;
    const double nx = -dy / d, ny = dx / d;   // to the left of a->b
    const punto_t ia = {a->x + izq * nx, a->y + izq * ny}, da = {a->x - der * nx, a->y - der * ny};
    const punto_t ib = {b->x + izq * nx, b->y + izq * ny}, db = {b->x - der * nx, b->y - der * ny};
    punto_t r;
    if (en_pilar(&ia, pg)) *a = ia;
    else if (en_pilar(&da, pg)) *a = da;
    else if (corte_pilar(&ia, &da, pg, &r) || corte_pilar(&ia, &ib, pg, &r) || corte_pilar(&da, &db, pg, &r)) *a = r;
    else *a = punto_t{(ia.x + da.x) / 2, (ia.y + da.y) / 2};
}

// The points a piece is tested with against the panels.
static void puntos_prueba(trozo_viga_t *trv, punto_t *A, punto_t *B)
{
    const punto_t A0 = *trv_punto_origen(trv), B0 = *trv_punto_extremo(trv);
    *A = A0;
    *B = B0;
    viga_t *vi = trv_viga(trv);
    apoyo_t *org = trv_origen(trv), *ext = trv_extremo(trv);
    if (ap_super_tipo(org) == APO_VIGA_D2 && !p_igual(&A0, &B0)) desplaza(A, &B0);
    else ajusta_ala(A, &B0, org, vi);
    if (ap_super_tipo(ext) == APO_VIGA_D2 && !p_igual(&A0, &B0)) desplaza(B, &A0);
    else ajusta_ala(B, &A0, ext, vi);
    double izq = 0, der = 0;
    if (vi != NULL) vi_anchos(vi, &izq, &der);
    if (izq + der == 0) izq = der = 0.0005;
    const punto_t a1 = *A, b1 = *B;
    ajusta_pilar(A, &b1, org, izq, der);
    // From b towards a the left side is the piece's right.
    ajusta_pilar(B, &a1, ext, der, izq);
}

/* ---------------------------------------------------------------- dividing a panel */

// A new panel of pa's kind with pa's floor-type data and settings, and no
// pieces, contours or joists; a new identifier.
static panyo_t *copia_datos(const panyo_t *pa, planta_uni_t *planta)
{
    panyo_t *c = pa_copia(pa, planta);
    if (c == NULL) return NULL;
    // pa_copia keeps pa's identifier; the one pa_crea drew for it was the
    // last handed out.
    c->id_panyo = (uint16_t)(pa_siguiente_id() - 1);
    pa_asigna_recs(NULL, 0, c, CIERTO);
    pa_borra_viguetas(c);
    pa_asigna_trozos_viga(NULL, c);
    return c;
}

static BOOL refresca(panyo_t *pa) { return pa_abaco(pa) && pa_alto_abaco(pa) != 0; }

// Whether a piece of one of the panel's drop-panel outline lines bounds it.
static BOOL con_linea_de_abaco(const panyo_t *pa)
{
    trozo_viga_t **t = pa_trozos_viga(pa);
    for (uint16_t i = 0; i < pa_num_trozos_viga(pa); i++)
        if (trv_viga(t[i]) != NULL && vi_tipo(trv_viga(t[i])) == BABACO) return CIERTO;
    return FALSO;
}

// The panel becomes a copy of origen's kind and data, keeping what makes it
// this panel: its identifier, its pieces and contours, its floor.  Its
// joists, moments and the data of its old kind are let go.
static void copia_en_panyo(panyo_t *destino, const panyo_t *origen, planta_uni_t *planta)
{
    panyo_t *c = pa_copia(origen, planta);
    if (c == NULL) return;
    pa_libera_viguetas(destino);
    pa_libera_momentos(destino);
    pa_libera_datos_tipo(destino);
    pa_libera_viguetas(c);   // a joist floor's alignments go with its joists
    panyo_t guarda = *destino;
    *destino = *c;
    destino->id_panyo = guarda.id_panyo;
    destino->num_trozos_viga = guarda.num_trozos_viga;
    destino->trozos_viga = guarda.trozos_viga;
    destino->num_recs = guarda.num_recs;
    destino->rec_panyo = guarda.rec_panyo;
    destino->vertices = guarda.vertices;
    destino->caja_origen = guarda.caja_origen;
    destino->caja_ancho = guarda.caja_ancho;
    destino->caja_alto = guarda.caja_alto;
    destino->orden = guarda.orden;
    destino->planta = guarda.planta;
    destino->marca_error = 0;
    destino->viguetas = l_crear();
    // c's own pieces and contours (none) go with its shell.
    mem_free(c->trozos_viga);
    if (c->rec_panyo != NULL || c->num_recs != 0) pa_libera_array_recs(c->rec_panyo, c->num_recs);
    mem_free(c);
}

// The waffle a drop panel is linked to (NULL for another kind).
static panyo_t *reticular_de(const panyo_t *pa) { return pa_reticular_abaco_guardado(pa); }

// The drop panels across reticular's drop-panel outline pieces that were
// linked to another waffle are linked to it, and added to examinar.
static void reenlaza_abacos(panyo_t *reticular, std::vector<panyo_t *> &examinar)
{
    lista_t *l = paretis_abacos_contiguos(reticular, NULL);
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        panyo_t *ab = (panyo_t *)l_dato(n);
        if (reticular_de(ab) == reticular) continue;
        pa_asigna_reticular_abaco(ab, reticular);
        examinar.push_back(ab);
    }
    l_destruir(l);
}

// Record n split when some of its drop panels lie in a waffle that is
// neither its first panel's nor joined to it through drop panels: those of
// the first panel's waffle keep the record, its outline taken again in
// that waffle's axes, and the others form a new record with that outline.
static void parte_registro(int n, planta_uni_t *planta)
{
    uint16_t num = 0;
    panyo_t **panyos = ab_panyos(n, &num, planta);
    if (num < 2) return;
    panyo_t *primera = reticular_de(panyos[0]);
    BOOL distintas = FALSO;
    for (uint16_t i = 1; i < num; i++) distintas = distintas || reticular_de(panyos[i]) != primera;
    if (!distintas) return;
    if (primera == NULL) return;   // left whole: see the head
    lista_t *unidas = paretis_reticular_completo(primera);
    BOOL parte = FALSO;
    for (uint16_t i = 1; i < num && !parte; i++)
        parte = l_buscar(l_condicion_igual, reticular_de(panyos[i]), unidas) == NULL;
    l_destruir(unidas);
    if (!parte) return;
    lista_t *quedan = l_crear(), *van = l_crear();
    for (uint16_t i = 0; i < num; i++) l_insertar_cola(panyos[i], reticular_de(panyos[i]) == primera ? quedan : van);
    const double a = pa_angulo(primera), seno = std::sin(a), coseno = std::cos(a);
    double x = 0, y = 0;
    const int16_t pilar = ab_pilar_y_punto(n, &x, &y, planta);
    lista_t *esquinas = ab_esquinas(n, seno, coseno, planta);
    ab_asigna_datos(n, pilar, x, y, quedan, esquinas, seno, coseno, planta);
    const int nuevo = ab_crea(pilar, x, y, van, esquinas, seno, coseno, planta);
    eab_registra_id_nuevo(n, nuevo);   // a new record of the running command stays new in both parts
    l_destruir_con_datos((void (*)(void *))p_libera, esquinas);
    l_destruir(quedan);
    l_destruir(van);
}

// After pa was divided into pa and nuevo (a waffle or a drop panel, none
// converted): the drop panels whose waffle may have changed are linked
// again, and each record that lists them split where its panels now lie in
// waffles not joined to each other.
static void reparte_registros(panyo_t *pa, panyo_t *nuevo, planta_uni_t *planta)
{
    if (!pa_reticular(nuevo) && !pa_abaco(nuevo)) return;
    std::vector<panyo_t *> examinar;
    if (pa_reticular(pa)) {
        reenlaza_abacos(nuevo, examinar);
    } else if (reticular_de(pa) == reticular_de(nuevo)) {
        examinar = {pa, nuevo};
    } else {
        for (panyo_t *r : {reticular_de(pa), reticular_de(nuevo)})
            if (r != NULL) reenlaza_abacos(r, examinar);
    }
    for (panyo_t *p : examinar) {
        array_t *abacos = ab_abacos_de_panyo(p, planta);
        for (uint32_t i = 0; abacos != NULL && i < arr_GetNumElementos(abacos); i++)
            parte_registro((int)(uintptr_t)arr_GetPuntero(abacos, i), planta);
        if (abacos != NULL) arr_DestruirSiExiste(abacos);
    }
}

// Each drop panel is linked again to a waffle that touches it: the first
// one both touch, else the first touching each.
static void enlaza_reticulares(panyo_t *pa, panyo_t *nuevo)
{
    lista_t *a = paretis_reticulares_contiguos(pa, NULL), *b = paretis_reticulares_contiguos(nuevo, NULL);
    panyo_t *comun = NULL;
    for (nodo_lista_t *n = l_primero(a); n != NULL && comun == NULL; n = l_siguiente(n, a))
        if (l_buscar(l_condicion_igual, l_dato(n), b) != NULL) comun = (panyo_t *)l_dato(n);
    l_destruir(a);
    l_destruir(b);
    pa_asigna_reticular_abaco(pa, comun);
    pa_asigna_reticular_abaco(nuevo, comun);
}

// The division itself; *ok FALSO when the slab model could not rebuild a
// side.
static panyo_t *divide(trozo_viga_t *trv, panyo_t *pa, planta_uni_t *planta, BOOL *ok)
{
    if (refresca(pa)) dp_dibuja_panyo(pa);
    panyo_t *nuevo = copia_datos(pa, planta);
    if (nuevo == NULL) {
        *ok = FALSO;
        return NULL;
    }
    if (pa_abaco(pa)) pa_asigna_reticular_abaco(nuevo, pa_reticular_abaco_guardado(pa));
    ptv_trozo_dentro_de_panyo(trv, pa);
    lista_t *trvs = l_copiar(pa_lista_trozos_viga(pa));
    nodo_lista_t *n = l_buscar(l_condicion_igual, trv, trvs);
    if (n != NULL) l_extraer(n, trvs);
    panyo_t *cortado = ptv_busca_recinto(trv, trvs, pa, nuevo, planta);
    pa_asigna_trozos_viga(trvs, pa);
    l_destruir(trvs);
    *ok = pa_rehace_recs(pa, planta);
    if (cortado == NULL) {
        if (refresca(pa)) dp_dibuja_panyo(pa);
        return NULL;
    }
    // A side of a drop panel that no outline line bounds any more is waffle
    // slab again, with the data of the waffle the drop panel belongs to;
    // else both stay drop panels and the part cut off joins pa's records.
    if (pa_abaco(pa)) {
        panyo_t *reticular = pa_reticular_del_abaco(pa);
        const BOOL pa_linea = con_linea_de_abaco(pa), nuevo_linea = con_linea_de_abaco(cortado);
        panyo_t *convertido = NULL;
        if (reticular != NULL && pa_linea && !nuevo_linea) convertido = cortado;
        else if (reticular != NULL && !pa_linea && nuevo_linea) convertido = pa;
        array_t *abacos = ab_abacos_de_panyo(pa, planta);
        for (uint32_t i = 0; abacos != NULL && i < arr_GetNumElementos(abacos); i++) {
            const int n = (int)(uintptr_t)arr_GetPuntero(abacos, i);
            if (convertido == pa) ab_cambia_panyo(pa, cortado, n, planta);
            else if (convertido == NULL) ab_anyade_panyo(cortado, n, planta);
        }
        if (abacos != NULL) arr_DestruirSiExiste(abacos);
        if (convertido != NULL) copia_en_panyo(convertido, reticular, planta);
        else enlaza_reticulares(pa, cortado);
        if (convertido == NULL) reparte_registros(pa, cortado, planta);
    } else if (pa_reticular(pa)) {
        reparte_registros(pa, cortado, planta);
    }
    // Each side gets its joists again.
    for (panyo_t *p : {pa, cortado}) {
        pa_borra_viguetas(p);
        if (*ok) *ok = pvt_obten_viguetas(p, planta);
        dp_dibuja_panyo(p);
    }
    return cortado;
}

panyo_t *ptv_divide_panyo(trozo_viga_t *trv, panyo_t *pa, planta_uni_t *planta)
{
    BOOL ok = CIERTO;
    return divide(trv, pa, planta, &ok);
}

// A piece where there is no panel joins the free pieces, and the closed
// outline it may close becomes a new panel (already in the floor's list).
static panyo_t *libre(trozo_viga_t *trv, planta_uni_t *planta)
{
    lista_t *sin = pl_sinPanyo(planta);
    nodo_lista_t *n;
    while ((n = l_buscar(l_condicion_igual, trv, sin)) != NULL) l_extraer(n, sin);
    return ptv_busca_recinto(trv, sin, m_copiarModelo ? m_panyoModelo : NULL, NULL, planta);
}

lista_t *ptv_coloca_trozo(trozo_viga_t *trv, lista_t *panyos, planta_uni_t *planta)
{
    (void)panyos;
    lista_t *r = l_crear();
    if (l_vacia(pl_panyos(planta))) {
        if (!ptv_completa_panyo_pendiente(planta)) {
            l_destruir(r);
            return NULL;
        }
        panyo_t *nacido = libre(trv, planta);
        if (nacido != NULL) l_insertar_cola(nacido, r);
        return r;
    }
    cur_Espera();
    punto_t A, B;
    puntos_prueba(trv, &A, &B);
    panyo_t *pa = NULL;
    if (m_panyoModelo != NULL && m_copiarModelo == 0) pa = m_panyoModelo;
    else pa = elige_panyo(trv, &A, &B, planta);
    BOOL ok = CIERTO;
    if (pa == NULL) {
        ok = ptv_completa_panyo_pendiente(planta);
        panyo_t *nacido = libre(trv, planta);
        if (nacido != NULL) l_insertar_cola(nacido, r);
    } else {
        int cuenta = (panyo_toca_apoyo(pa, trv_origen(trv), trv) ? 1 : 0) + (panyo_toca_apoyo(pa, trv_extremo(trv), trv) ? 1 : 0);
        if (cuenta == 2 && !divide_panyo(&A, &B, pa)) cuenta = 1;
        if (cuenta != 0 && (s_panyoPendiente == NULL || s_panyoPendiente == pa)) s_panyoPendiente = NULL;
        else ok = ptv_completa_panyo_pendiente(planta);
        if (ok && cuenta < 2) {
            ptv_trozo_dentro_de_panyo(trv, pa);
            if (m_etapa != 0) ok = pa_rehace_recs(pa, planta);
            if (ok && m_etapa == 1) {
                pa_borra_viguetas(pa);
                ok = pvt_obten_viguetas(pa, planta);
            } else if (ok) {
                s_panyoPendiente = pa;
            }
            l_insertar_cola(pa, r);
        } else if (ok) {
            panyo_t *cortado = divide(trv, pa, planta, &ok);
            if (!m_copiarModelo) m_panyoModelo = NULL;
            l_insertar_cola(pa, r);
            if (cortado != NULL) {
                l_insertar_cola(cortado, r);
                l_insertar_cola(cortado, pl_panyos(planta));
            }
        }
    }
    cur_Restaura();
    if (!ok) {
        l_destruir(r);
        return NULL;
    }
    return r;
}

/* ---------------------------------------------------------------- inserting beams */

// Whether a catalog text is a format with exactly one integer conversion
// (flags, width and precision allowed) and no other.
static BOOL un_entero(const char *f)
{
    int n = 0;
    for (const char *c = f; *c != '\0'; c++) {
        if (*c != '%') continue;
        c++;
        if (*c == '%') continue;
        while (*c != '\0' && strchr("-+ #0123456789.", *c) != NULL) c++;
        if (*c != 'd' && *c != 'i') return FALSO;
        n++;
    }
    return n == 1;
}

// The catalog text n formatted with v into buf (cut to its size); a text
// that is not such a format is shown as it stands.
static void formatea_entero(char *buf, size_t tam, const char *n, int v)
{
    char *f = msg_expande(n);
    if (f == NULL) {
        buf[0] = '\0';
        return;
    }
    if (un_entero(f)) snprintf(buf, tam, f, v);
    else snprintf(buf, tam, "%s", f);
    msg_libera(f);
}

static void encuentro(apoyo_t *ap, viga_t *vi, lista_t *vigas, int16_t comprobar, planta_uni_t *planta)
{
    if (ap_tipo(ap) != APO_VIGA) enc_calcula_encuentro(ap, vi, 1, vigas, comprobar, planta);
    else enc_calcula_encuentro(ap, NULL, 2, vigas, comprobar, planta);
}

static BOOL coloca_viga(viga_t *vi, planta_uni_t *planta)
{
    BOOL ok = CIERTO;
    for (uint16_t i = 0; i < vi_num_trozos_viga(vi) && ok; i++) {
        lista_t *l = ptv_coloca_trozo(vi_trozo_viga(i, vi), pl_panyos(planta), planta);
        if (l == NULL) ok = FALSO;
        else l_destruir(l);
    }
    return ok;
}

/* ---------------------------------------------------------------- the joining pass */

static uint16_t id_muro(const viga_t *vi)
{
    const datosMuro *d = vi_tipo(vi) == VMURO_OBRA ? (const datosMuro *)vi->secViga.datos : NULL;
    return d != NULL ? d->idMuro : 0;
}

static void quita_todas(const void *p, lista_t *l)
{
    nodo_lista_t *n;
    while (l != NULL && (n = l_buscar(l_condicion_igual, const_cast<void *>(p), l)) != NULL) l_extraer(n, l);
}

// At the support ap of vi: two beams in line left on either side of a
// crossing drop-panel line (or of another wall) become one.  The joined
// beam, or NULL.
static viga_t *une_en_apoyo(apoyo_t *ap, viga_t *vi, lista_t *nuevas, planta_uni_t *planta)
{
    const BOOL esMuro = vi_tipo(vi) == VMURO_OBRA;
    if (ap_tipo(ap) != APO_VIGA) return NULL;
    const lista_t *trozos = ap_trozos(ap);
    const int32_t n = trozos != NULL ? l_longitud(trozos) : 0;
    if (!(n == 4 || (esMuro && n == 3))) return NULL;
    std::vector<trozo_viga_t *> cruce, propios;
    int ajenos = 0;
    for (nodo_lista_t *m = l_primero(trozos); m != NULL; m = l_siguiente(m, trozos)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(m);
        const viga_t *v = trv_viga(t);
        if (v == NULL) continue;
        if (esMuro) {
            if (vi_tipo(v) != VMURO_OBRA) cruce.push_back(t);
            else if (id_muro(v) != id_muro(vi)) ajenos++;
            else propios.push_back(t);
        } else if (vi_tipo(v) == BABACO) {
            cruce.push_back(t);
        } else {
            propios.push_back(t);
        }
    }
    if (esMuro ? !(propios.size() == 2 && ajenos < 2) : cruce.size() != 2) return NULL;
    lista_t *en = ap_vigas_del_apoyo(ap, pl_vigas(planta));
    dibuja(en, planta);
    lista_t *abacos = l_crear();
    viga_t *resto = NULL;
    if (cruce.size() == 2 && trv_viga(cruce[0]) == trv_viga(cruce[1])) {
        for (trozo_viga_t *t : cruce)
            for (panyo_t *pa : {t->panyo1, t->panyo2})
                if (pa != NULL && refresca(pa)) l_insertar_unico(pa, abacos);
        for (nodo_lista_t *m = l_primero(abacos); m != NULL; m = l_siguiente(m, abacos)) dp_dibuja_panyo((panyo_t *)l_dato(m));
        viga_t *cruzada = trv_viga(cruce[0]);
        uint16_t i0 = 0, i1 = 0;
        for (uint16_t i = 0; i < vi_num_trozos_viga(cruzada); i++) {
            if (vi_trozo_viga(i, cruzada) == cruce[0]) i0 = i;
            if (vi_trozo_viga(i, cruzada) == cruce[1]) i1 = i;
        }
        resto = dvv_separa_viga(vi_trozo_viga(std::min(i0, i1), cruzada), cruzada);
        if (resto != NULL) l_insertar_cola(resto, pl_vigas(planta));
    }
    viga_t *a = propios.size() == 2 ? trv_viga(propios[0]) : NULL, *b = propios.size() == 2 ? trv_viga(propios[1]) : NULL;
    viga_t *unida = uv_une_vigas(ap, pl_vigas(planta), NULL, nuevas, NULL, NULL, planta, esMuro, id_muro(vi));
    if (unida != NULL) {
        // The beam taken over is gone: out of every list still held.
        const viga_t *ida = unida == a ? b : a;
        quita_todas(ida, nuevas);
        quita_todas(ida, en);
        enc_calcula_encuentro(vi_apoyo_origen(unida), NULL, 2, pl_vigas(planta), 1, planta);
        enc_calcula_encuentro(vi_apoyo_extremo(unida), NULL, 2, pl_vigas(planta), 1, planta);
        if (l_vacia(nuevas)) l_insertar_cola(unida, nuevas);
    }
    // The two parts of the crossing line meet at the split support: their
    // outlines there, as the division of a beam makes them.
    if (resto != NULL && l_buscar(l_condicion_igual, resto, pl_vigas(planta)) != NULL)
        enc_calcula_encuentro(vi_apoyo_origen(resto), NULL, 2, pl_vigas(planta), 1, planta);
    dibuja(en, planta);
    for (nodo_lista_t *m = l_primero(abacos); m != NULL; m = l_siguiente(m, abacos)) dp_dibuja_panyo((panyo_t *)l_dato(m));
    l_destruir(abacos);
    if (en != NULL) l_destruir(en);
    return unida;
}

// The beams of nuevas, and once more the last, each at the origin of its
// first piece (the repeated last at that piece's end).  nuevas is emptied.
static void paso_union(lista_t *nuevas, planta_uni_t *planta)
{
    if (l_vacia(nuevas)) return;
    viga_t *ultima = (viga_t *)l_dato(l_ultimo(nuevas));
    l_insertar_cola(ultima, nuevas);
    BOOL vista = FALSO;
    while (!l_vacia(nuevas)) {
        viga_t *vi = (viga_t *)l_extraer_cabeza(nuevas);
        BOOL repetida = FALSO;
        if (vi == ultima) {
            repetida = vista;
            vista = CIERTO;
        }
        if (vi == NULL || vi_num_trozos_viga(vi) == 0) continue;
        trozo_viga_t *t = vi_trozo_viga(0, vi);
        une_en_apoyo(repetida ? trv_extremo(t) : trv_origen(t), vi, nuevas, planta);
    }
}

BOOL ptv_inserta_vigas(lista_t *vigas, BOOL mensaje, int modo, BOOL colocarYa, BOOL trasPantallas,
                       planta_uni_t *planta)
{
    ASERTO_PUNTERO(vigas);
    ASERTO_PUNTERO(planta);
    if (vigas == NULL || planta == NULL) return FALSO;
    // Drop-panel outline lines entered with m_etapa 0 rebuild no contour
    // while they are placed: until they close, the lines float inside their
    // panel, whose walk would report them; the caller completes the panels.
    const BOOL sinRehacer = modo == 2 && m_etapa == 0;
    if (m_etapa != 0) m_etapa = 2;
    m_vigas_separadas = 1;
    const int32_t numVigas = l_longitud(vigas);
    viga_t *penultima = numVigas >= 2 ? (viga_t *)l_dato(l_anterior(l_ultimo(vigas), vigas)) : NULL;
    viga_t *ultima = numVigas >= 1 ? (viga_t *)l_dato(l_ultimo(vigas)) : NULL;
    const int32_t panyosAntes = l_longitud(pl_panyos(planta));
    BOOL ok = CIERTO;
    auto coloca = [&](viga_t *vi) {
        if (!ok) return;
        if (vi == penultima && !sinRehacer) m_etapa = 2;
        if (vi == ultima && !sinRehacer) m_etapa = 1;
        ok = coloca_viga(vi, planta);
        if (modo == 2) s_panyoPendiente = NULL;
    };
    if (numVigas > 0) {
        std::vector<apoyo_t *> referidos;
        lista_t *afectadas = l_crear();
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            for (apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)}) {
                referidos.push_back(ap_super_tipo(ap) == APO_VIGA_D2 ? ap_apoyo(ap) : NULL);
                lista_t *l = ap_vigas_del_apoyo(ap, pl_vigas(planta));
                for (nodo_lista_t *m = l != NULL ? l_primero(l) : NULL; m != NULL; m = l_siguiente(m, l))
                    l_insertar_unico(l_dato(m), afectadas);
                if (l != NULL) l_destruir(l);
            }
        }
        dibuja(afectadas, planta);
        size_t k = 0;
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas), k += 2) {
            viga_t *vi = (viga_t *)l_dato(n);
            bool compartido[2] = {false, false};
            for (int e = 0; e < 2; e++) {
                apoyo_t *r = referidos[k + (size_t)e];
                for (size_t j = k + 2; r != NULL && j < referidos.size(); j++) compartido[e] = compartido[e] || referidos[j] == r;
            }
            l_insertar_cola(vi, afectadas);
            for (int e = 0; e < 2; e++) {
                apoyo_t *ap = e == 0 ? vi_apoyo_origen(vi) : vi_apoyo_extremo(vi);
                if (compartido[e]) m_viga_filtro_encuentro = vi;
                encuentro(ap, vi, afectadas, (int16_t)e, planta);
                m_viga_filtro_encuentro = NULL;
            }
            dv_dibuja_viga(vi, -1, 1, planta);
            if (colocarYa) coloca(vi);
        }
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            nodo_lista_t *m = NULL;
            if (trasPantallas)
                for (m = l_primero(pl_vigas(planta)); m != NULL; m = l_siguiente(m, pl_vigas(planta)))
                    if (vi_tipo((viga_t *)l_dato(m)) != VPIL_PANTALLA) break;
            if (m != NULL) l_insertar_antes(vi, m, pl_vigas(planta));
            else l_insertar_cola(vi, pl_vigas(planta));
        }
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            for (uint16_t i = 1; i < vi_num_trozos_viga(vi); i++) {
                apoyo_t *ap = trv_origen(vi_trozo_viga(i, vi));
                lista_t *otras = ap_vigas_del_apoyo(ap, pl_vigas(planta));
                dibuja(otras, planta);
                enc_calcula_encuentro(ap, NULL, 2, pl_vigas(planta), 1, planta);
                dibuja(otras, planta);
                if (otras != NULL) l_destruir(otras);
            }
        }
        dibuja(afectadas, planta);
        l_destruir(afectadas);
        if (!colocarYa)
            for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) coloca((viga_t *)l_dato(n));
    }
    m_etapa = 1;
    if (ok && mensaje && numVigas > 0) {
        // The message line holds 52 characters: a longer text is cut.
        char texto[52];
        formatea_entero(texto, sizeof texto, "#1320#", (int)numVigas);
        const int32_t nuevos = l_longitud(pl_panyos(planta)) - panyosAntes;
        if (nuevos > 0) {
            char mas[52];
            formatea_entero(mas, sizeof mas, "#1321#", (int)nuevos);
            const size_t usado = strlen(texto);
            snprintf(texto + usado, sizeof texto - usado, "%s", mas);
        }
        mens_pon_textos(texto, NULL, 7, 11);
    }
    if (ok) rv_separa_vigas(vigas, pl_vigas(planta), 1, planta);
    if (ok && modo != 2) paso_union(vigas, planta);
    l_destruir(vigas);
    s_panyoPendiente = NULL;
    return ok;
}
