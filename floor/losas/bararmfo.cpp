// bararmfo.cpp - negative bars of joist and hollow-core floors (bararmfo.h).
#define MODULO_FUENTE "bararmfo (LOSAS)"

#include "bararmfo.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "redondo.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"

// Only reports a null bar and does not return, so a function that must survive null tests the
// pointer again, as bararmfo_copia does.
#define COMPRUEBA(b) ASERTO_TEXTO((b) != NULL, "(barra_arm) != NULL")

barra_arm_t *bararmfo_crea(uint16_t num, uint16_t ind_diam, uint16_t long_izq, uint16_t long_der,
                           uint16_t patilla_izq, uint16_t patilla_der, uint8_t posdib, uint8_t capa,
                           uint16_t nudo_desde, uint16_t nudo_hasta, double x_origen, double x_extremo,
                           uint16_t indAvt, uint16_t rotulo, BOOL cambiada, BOOL igualada, BOOL acotar_patillas)
{
    barra_arm_t *b = (barra_arm_t *)mem_malloc(sizeof(barra_arm_t));
    // Clears whatever the assignments below do not reach, padding included, since the new block's
    // contents are not relied on.
    memset(b, 0, sizeof *b);
    b->num = num, b->ind_diam = ind_diam;
    b->long_izq = long_izq, b->long_der = long_der, b->patilla_izq = patilla_izq, b->patilla_der = patilla_der;
    b->posdib = posdib, b->capa = capa;
    b->nudo_desde = nudo_desde, b->nudo_hasta = nudo_hasta;
    b->x_origen = x_origen, b->x_extremo = x_extremo;
    b->indAvt = indAvt, b->rotulo = rotulo;
    b->cambiada = cambiada, b->igualada = igualada, b->acotar_patillas = acotar_patillas;
    return b;
}

// Unpacks a redondo_t, whose integers carry several values each, into separate fields. Negative
// inputs are reported and then taken as 0, because a plain cast to unsigned would turn -1 into
// 65535. Returns null for a null source; otherwise the caller owns the new bar.
barra_arm_t *bararmfo_crea_de_redondo(const redondo_t *re, BOOL patilla_origen, BOOL patilla_extremo,
                                      uint16_t num_elementos)
{
    ASERTO_TEXTO(re != NULL, "(re) != NULL");
    if (re == NULL) return NULL;
    ASERTO_TEXTO(re->l1 >= 0 && re->l2 >= 0, "re->l1 >= 0 && re->l2 >= 0");
    ASERTO_TEXTO(re->posdib >= 0, "re->posdib >= 0");
    ASERTO_TEXTO(re->desdeApn >= 0 && re->hastaApn >= 0, "re->desdeApn >= 0 && re->hastaApn >= 0");
    ASERTO_TEXTO(re->indAvt >= 0, "re->indAvt >= 0");
    int16_t desde = 0, hasta = 0;
    re_apoyos(&desde, &hasta, re);
    const uint16_t l1 = re->l1 < 0 ? 0 : (uint16_t)re->l1, l2 = re->l2 < 0 ? 0 : (uint16_t)re->l2;
    // A hook is made only at the outer ends of the floor: start node 0 or end node num_elementos.
    // The length there moves from the straight field to the hook field, so l1 = 20 gives long_izq
    // 0 and patilla_izq 20. The test uses the raw node, so a negative start is stored as node 0
    // but gets no hook.
    const bool gancho_origen = patilla_origen && desde == 0;
    const bool gancho_extremo = patilla_extremo && hasta == (int)num_elementos;
    // Units hold the drawing position and tens the layer: 12 gives posdib 2 and capa 1.
    const uint8_t posdib = re->posdib < 0 ? 0 : (uint8_t)re->posdib;
    const uint8_t cuenta = (uint8_t)re->digitos;   // units the count, tens the label style
    // codigo carries two facts: its magnitude is the diameter index and its sign the
    // acotar_patillas switch, so -4 gives index 4 with the switch set. Likewise digitos 23 gives 3
    // bars and rotulo 2.
    return bararmfo_crea((uint16_t)(cuenta % 10), (uint16_t)std::abs((int)re->codigo), gancho_origen ? 0 : l1,
                         gancho_extremo ? 0 : l2, gancho_origen ? l1 : 0, gancho_extremo ? l2 : 0,
                         (uint8_t)(posdib % 10), (uint8_t)(posdib / 10), desde < 0 ? 0 : (uint16_t)desde,
                         hasta < 0 ? 0 : (uint16_t)hasta, (double)re->x_origen, (double)re->x_extremo,
                         re->indAvt < 0 ? 0 : (uint16_t)re->indAvt, (uint16_t)(cuenta / 10),
                         re_estado(re) ? CIERTO : FALSO, re_marcado(re), re->codigo < 0 ? CIERTO : FALSO);
}

// A plain structure assignment is enough because the fields are held by value. The caller frees
// the copy with bararmfo_libera.
barra_arm_t *bararmfo_copia(const barra_arm_t *b)
{
    COMPRUEBA(b);
    if (b == NULL) return NULL;
    barra_arm_t *c = (barra_arm_t *)mem_malloc(sizeof(barra_arm_t));
    *c = *b;
    return c;
}

void bararmfo_libera(barra_arm_t *b)
{
    COMPRUEBA(b);
    mem_free(b);
}

uint16_t bararmfo_num_barras(const barra_arm_t *b) { return b->num; }
void bararmfo_asigna_num_barras(uint16_t v, barra_arm_t *b) { b->num = v; }
// The stored count applies to joists only; for the other kind the answer is 1 whatever num holds.
uint16_t bararmfo_num_barras_tipo(const barra_arm_t *b, int tipo)
{
    COMPRUEBA(b);
    if (tipo == VIGUETA_PANYO) return b->num;
    ASERTO_TEXTO(tipo == BARRA_ALV_PANYO, "tipo_elemento == BARRA_ALV_PANYO");
    return 1;
}
uint16_t bararmfo_ind_diametro(const barra_arm_t *b) { return b->ind_diam; }
void bararmfo_asigna_ind_diametro(uint16_t v, barra_arm_t *b) { b->ind_diam = v; }
// Any output may be null when the caller does not need it, unlike bararmfo_nudos and
// bararmfo_abscisas, which write both of theirs.
void bararmfo_longitudes(uint16_t *li, uint16_t *ld, uint16_t *pi, uint16_t *pd, const barra_arm_t *b)
{
    COMPRUEBA(b);
    if (li != NULL) *li = b->long_izq;
    if (ld != NULL) *ld = b->long_der;
    if (pi != NULL) *pi = b->patilla_izq;
    if (pd != NULL) *pd = b->patilla_der;
}
// Replaces all four lengths at once, so a caller changing one must pass the other three back
// unchanged.
void bararmfo_asigna_longitudes(uint16_t li, uint16_t ld, uint16_t pi, uint16_t pd, barra_arm_t *b)
{
    b->long_izq = li, b->long_der = ld, b->patilla_izq = pi, b->patilla_der = pd;
}
uint8_t bararmfo_posdib(const barra_arm_t *b) { return b->posdib; }
void bararmfo_asigna_posdib(uint8_t v, barra_arm_t *b) { b->posdib = v; }
uint8_t bararmfo_capa(const barra_arm_t *b) { return b->capa; }
void bararmfo_asigna_capa(uint8_t v, barra_arm_t *b) { b->capa = v; }
void bararmfo_nudos(uint16_t *desde, uint16_t *hasta, const barra_arm_t *b)
{
    ASERTO_TEXTO(desde != NULL && hasta != NULL, "(indice_nudo_desde) != NULL && (indice_nudo_hasta) != NULL");
    *desde = b->nudo_desde, *hasta = b->nudo_hasta;
}
// Node k lies between groups k - 1 and k, so the range widens to the group before the start node
// and the one after the end node, clamped at the floor's edges. With 4 elements, nodes 1 to 3 give
// groups 0 to 3, and so do nodes 0 to 4. The nh > 0 test keeps an empty floor from wrapping to
// 65535.
void bararmfo_grupos_de_nudos(uint16_t *gd, uint16_t *gh, uint16_t nd, uint16_t nh, uint16_t num_elementos)
{
    ASERTO_TEXTO(gd != NULL, "(indice_grupo_desde) != NULL");
    ASERTO_TEXTO(gh != NULL, "(indice_grupo_hasta) != NULL");
    *gd = nd == 0 ? 0 : (uint16_t)(nd - 1);
    *gh = nh == num_elementos && nh > 0 ? (uint16_t)(nh - 1) : nh;
}
void bararmfo_abscisas(double *xo, double *xe, const barra_arm_t *b)
{
    ASERTO_TEXTO(xo != NULL && xe != NULL, "(x_origen) != NULL && (x_extremo) != NULL");
    *xo = b->x_origen, *xe = b->x_extremo;
}
// The order is not checked here; with xo above xe, bararmfo_longitud_cm warns and answers 0.
void bararmfo_asigna_abscisas(double xo, double xe, barra_arm_t *b) { b->x_origen = xo, b->x_extremo = xe; }
uint16_t bararmfo_ind_avt(const barra_arm_t *b) { return b->indAvt; }
uint16_t bararmfo_rotulo(const barra_arm_t *b) { return b->rotulo; }
void bararmfo_asigna_rotulo(uint16_t v, barra_arm_t *b) { b->rotulo = v; }
BOOL bararmfo_cambiada(const barra_arm_t *b) { return b->cambiada; }
void bararmfo_asigna_cambiada(BOOL v, barra_arm_t *b) { b->cambiada = v; }
BOOL bararmfo_igualada(const barra_arm_t *b) { return b->igualada; }
void bararmfo_asigna_igualada(BOOL v, barra_arm_t *b) { b->igualada = v; }
BOOL bararmfo_acotar_patillas(const barra_arm_t *b) { return b->acotar_patillas; }
void bararmfo_asigna_acotar_patillas(BOOL v, barra_arm_t *b) { b->acotar_patillas = v; }

uint16_t bararmfo_longitud_cm(const barra_arm_t *b)
{
    COMPRUEBA(b);
    const double d = (b->x_extremo - b->x_origen) * 100.0;
    // Written as a negated range so that NaN fails it too; NaN and negative lengths then give 0,
    // and oversized ones 65535.
    if (!(d >= 0.0 && d <= USHRT_MAX)) {
        aviso_interno("Barra de longitud %g cm fuera de 0..65535: se limita", FALSO, d);
        return d > 0.0 ? (uint16_t)USHRT_MAX : 0;
    }
    // Rounds half up, 123.5 cm to 124; the tiny addend lifts products that fall just short of a
    // half through floating-point error.
    const double r = d + 0.5 + 1e-12;
    return r >= USHRT_MAX ? (uint16_t)USHRT_MAX : (uint16_t)r;
}

uint16_t bararmfo_longitud_total_cm(const barra_arm_t *b, BOOL redondear)
{
    // Summed in 32 bits so that the hooks cannot wrap a long bar before the cap below.
    uint32_t t = (uint32_t)bararmfo_longitud_cm(b) + b->patilla_izq + b->patilla_der;
    // Rounds up to a multiple of 5 cm unless both ends have hooks: 118 + 10 + 0 = 128 becomes 130,
    // while 118 + 10 + 10 stays 138. The small subtraction keeps an exact multiple from being
    // pushed to the next one.
    if (redondear && !(b->patilla_izq != 0 && b->patilla_der != 0)) t = (uint32_t)(std::ceil(t / 5.0 - 0.00001) * 5.0);
    return t > USHRT_MAX ? (uint16_t)USHRT_MAX : (uint16_t)t;
}

// Both ends count as inside, so bars that merely touch overlap. Expects x_origen <= x_extremo.
static bool dentro(double x, const barra_arm_t *b) { return x >= b->x_origen && x <= b->x_extremo; }

// Grades the overlap of two bars, with the same answer in either order: 0 apart, 1 neither
// midpoint covered, 2 one covered, 3 both. Against a bar from 0 to 4, one from 3 to 9 gives 1 and
// one from 1 to 5 gives 3; 0 to 10 against 8 to 9 gives 2.
int bararmfo_compara_solape(const barra_arm_t *a, const barra_arm_t *b)
{
    COMPRUEBA(a);
    COMPRUEBA(b);
    // Ends are tested both ways because a bar lying wholly within the other has neither of the
    // other's ends inside it.
    if (!dentro(a->x_origen, b) && !dentro(a->x_extremo, b) && !dentro(b->x_origen, a) && !dentro(b->x_extremo, a))
        return 0;
    const bool mb = dentro((b->x_origen + b->x_extremo) / 2, a), ma = dentro((a->x_origen + a->x_extremo) / 2, b);
    return mb && ma ? 3 : (mb || ma ? 2 : 1);
}

// One routine both writes and reads, so the sequence of calls is the file format: reordering or
// resizing a field breaks stored bars. A new field needs a higher BARRARM_VERSION and a version
// test when reading, as older versions are accepted here.
void bararmfo_binario(barra_arm_t *b, FILE *f, BOOL grabar)
{
    COMPRUEBA(b);
    uint16_t version = BARRARM_VERSION;
    bin_ushort(&version, f, grabar);
    if (!grabar && version > BARRARM_VERSION) aviso_interno_y_salir(4, "#1667#", FALSO, (int)version, BARRARM_VERSION);
    // The order in this list is the order in the file.
    for (uint16_t *v : {&b->num, &b->ind_diam, &b->long_izq, &b->long_der, &b->patilla_izq, &b->patilla_der})
        bin_ushort(v, f, grabar);
    bin_byte(&b->posdib, f, grabar);
    bin_byte(&b->capa, f, grabar);
    bin_ushort(&b->nudo_desde, f, grabar);
    bin_ushort(&b->nudo_hasta, f, grabar);
    bin_double(&b->x_origen, f, grabar);
    bin_double(&b->x_extremo, f, grabar);
    bin_ushort(&b->indAvt, f, grabar);
    bin_ushort(&b->rotulo, f, grabar);
    bin_bool(&b->cambiada, f, grabar);
    bin_bool(&b->igualada, f, grabar);
    bin_bool(&b->acotar_patillas, f, grabar);
}

void bararmfo_graba(FILE *f, void *b)
{
    ASERTO_TEXTO(f != NULL, "(fichero) != NULL");
    ASERTO_TEXTO(b != NULL, "(ptr) != NULL");
    if (f != NULL && b != NULL) bararmfo_binario((barra_arm_t *)b, f, CIERTO);
}

// Counterpart of bararmfo_graba: fills a zeroed bar that the caller then owns. A null file yields
// that zeroed bar, not null.
void *bararmfo_lee(FILE *f)
{
    ASERTO_TEXTO(f != NULL, "(fichero) != NULL");
    barra_arm_t *b = bararmfo_crea(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0, 0.0, 0, 0, FALSO, FALSO, FALSO);
    if (f != NULL) bararmfo_binario(b, f, FALSO);
    return b;
}
