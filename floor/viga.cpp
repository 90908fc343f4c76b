// viga.cpp - the beam record, its section and the beam type table.
#define MODULO_FUENTE "viga (ceGEN)"

#include "viga.h"

#include <climits>
#include <cmath>
#include <initializer_list>
#include <cstring>

#include "array.h"
#include "fila.h"
#include "obra.h"
#include "obramat.h"
#include "pretobra.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigmuro.h"

// NULL stays NULL (the string toolkit refuses it).
static char *duplica(const char *t) { return t != NULL ? cad_duplica(t) : NULL; }
// The counterpart of duplica: a NULL text is skipped, so a beam without label text can be released
// like one that has it.
static void libera_texto(char *t)
{
    if (t != NULL) cad_libera(t);
}

/* ---------------------------------------------------------------- the type table */

// code, name, held, depth, reinforced, downstand, bottom flange, special,
// lowered blocks, main-beam priority.  VMURO_OBRA is reinforced only as the
// base of a wall with a foundation (vi_es_armable).
static const tipo_viga_info_t s_tipos_viga[] = {
    {VPLANA, "VPLANA", CIERTO, FALSO, CIERTO, FALSO, FALSO, FALSO, FALSO, 2},
    {VPLANA_BOVEDILLA, "VPLANA_BOVEDILLA", CIERTO, CIERTO, CIERTO, FALSO, FALSO, FALSO, CIERTO, 2},
    {VT, "VT", FALSO, CIERTO, CIERTO, FALSO, FALSO, FALSO, FALSO, -1},
    {VT_INV, "VT_INV", FALSO, CIERTO, CIERTO, FALSO, FALSO, FALSO, FALSO, -1},
    {VCELOSIA, "VCELOSIA", CIERTO, CIERTO, CIERTO, FALSO, FALSO, FALSO, CIERTO, 2},
    {VPRETENSADA, "VPRETENSADA", CIERTO, CIERTO, CIERTO, FALSO, FALSO, FALSO, CIERTO, 2},
    {VTIPO_6, "VTIPO_6", CIERTO, FALSO, FALSO, FALSO, FALSO, CIERTO, FALSO, 1},
    {VTIPO_7, "VTIPO_7", CIERTO, FALSO, FALSO, FALSO, FALSO, CIERTO, FALSO, 3},
    {VCIMENTACION, "VCIMENTACION", CIERTO, CIERTO, CIERTO, CIERTO, CIERTO, FALSO, FALSO, 2},
    {VTIPO_26, "VTIPO_26", CIERTO, FALSO, FALSO, FALSO, FALSO, CIERTO, FALSO, 3},
    {VTIPO_27, "VTIPO_27", CIERTO, FALSO, FALSO, FALSO, FALSO, CIERTO, FALSO, 3},
    {BABACO, "BABACO", CIERTO, FALSO, FALSO, FALSO, FALSO, FALSO, FALSO, 0},
    {VT_CANTOF, "VT_CANTOF", CIERTO, CIERTO, CIERTO, CIERTO, FALSO, FALSO, FALSO, 2},
    {VT_INV_CANTOF, "VT_INV_CANTOF", CIERTO, CIERTO, CIERTO, CIERTO, CIERTO, FALSO, FALSO, 2},
    {VPIL_PANTALLA, "VPIL_PANTALLA", CIERTO, FALSO, FALSO, FALSO, FALSO, CIERTO, FALSO, 4},
    {VT_SEMI_INV, "VT_SEMI_INV", FALSO, CIERTO, CIERTO, FALSO, FALSO, FALSO, FALSO, -1},
    {VMURO_OBRA, "VMURO_OBRA", CIERTO, FALSO, FALSO, FALSO, FALSO, CIERTO, FALSO, 4},
    {VCAB_COLABORANTE, "VCAB_COLABORANTE", CIERTO, CIERTO, CIERTO, FALSO, FALSO, FALSO, FALSO, 2},
    {ERROR_TIPO_VIGA, "ERROR_TIPO_VIGA", FALSO, CIERTO, CIERTO, FALSO, FALSO, FALSO, FALSO, -1},
};
// The count follows the initialiser list, so a row added to the table is searched and reported
// without touching another constant.
#define NUM_TIPOS_VIGA ((int)(sizeof s_tipos_viga / sizeof s_tipos_viga[0]))

// Looks the row up by its code and not by its position, so the row order is free. ERROR_TIPO_VIGA
// has a row of its own and is found; NULL means a code the table does not hold, and each caller
// below decides what that means.
const tipo_viga_info_t *vi_info_tipo(int tipo)
{
    for (int i = 0; i < NUM_TIPOS_VIGA; i++)
        if ((int)s_tipos_viga[i].tipo == tipo) return &s_tipos_viga[i];
    return NULL;
}

// Hands out the static table itself, not a copy: it lasts for the whole run and the caller must
// not release it. n may be NULL when the count is not wanted.
const tipo_viga_info_t *vi_tabla_tipos(int *n)
{
    if (n != NULL) *n = NUM_TIPOS_VIGA;
    return s_tipos_viga;
}

// An unknown code counts as having depth, the opposite of the three queries below, which answer
// FALSO for one.
BOOL vi_tipo_con_canto(int tipo)
{
    const tipo_viga_info_t *t = vi_info_tipo(tipo);
    return t == NULL || t->con_canto;   // every code but the flat and special ones
}

BOOL vi_tipo_descolgada(int tipo)
{
    // These three types are marked in the table as not held by a beam, so asking about them points
    // to a code that was not converted beforehand.
    ASERTO(tipo != VT && tipo != VT_INV && tipo != VT_SEMI_INV);
    const tipo_viga_info_t *t = vi_info_tipo(tipo);
    return t != NULL && t->descolgada;
}

BOOL vi_tipo_ala_inferior(int tipo)
{
    const tipo_viga_info_t *t = vi_info_tipo(tipo);
    return t != NULL && t->ala_inferior;
}

BOOL vi_tipo_especial(int tipo)
{
    const tipo_viga_info_t *t = vi_info_tipo(tipo);
    return t != NULL && t->especial;
}

// Compares addresses, not contents: a beam and its copy from vi_copia are different beams.
BOOL vi_misma_viga(void *a, void *b) { return a == b; }

/* ---------------------------------------------------------------- checks */

#define ASERTO_VIGA(vi) ASERTO(vi && vi->secViga.tipoViga != ERROR_TIPO_VIGA)

/* ---------------------------------------------------------------- sections */

void vsec_inicia(datosSeccionViga *sec)
{
    ASERTO_PUNTERO(sec);
    if (sec == NULL) return;
    memset(sec, 0, sizeof *sec);
    sec->tipoViga = ERROR_TIPO_VIGA;
    sec->hayAlaIzq = sec->hayAlaDer = 0;
    // USHRT_MAX marks no prestressed family; 0 would not do as the mark, because
    // vsec_inicia_vtipo6 stores 0 as a value of its own.
    sec->indiceVigaPretensada = USHRT_MAX;
    sec->tipoVigaPretensada = USHRT_MAX;
    sec->datos = NULL;
}

// Clears a section but keeps its type and, on request, its width. The two values are saved first
// because vsec_inicia wipes the whole record. It expects no wall data, which the wipe would drop
// unreleased.
void vsec_reinicia(datosSeccionViga *sec, BOOL conservaAncho)
{
    ASERTO_PUNTERO(sec);
    if (sec == NULL) return;
    const tipoViga_t tipo = sec->tipoViga;
    const double ancho = sec->ancho;
    ASERTO(sec->datos == NULL);
    vsec_inicia(sec);
    sec->tipoViga = tipo;
    if (conservaAncho) sec->ancho = ancho;
}

// Makes a wall section with a new data block that the section owns from here on; vsec_libera_datos
// releases it. Wall numbers start at 1. The block is zeroed, so its widths are 0 until someone
// fills them in.
void vsec_inicia_muro(datosSeccionViga *sec, uint16_t id)
{
    ASERTO(id > 0);
    vsec_inicia(sec);
    if (sec == NULL) return;
    sec->tipoViga = VMURO_OBRA;
    datosMuro *m = (datosMuro *)mem_calloc(1, sizeof(datosMuro));
    m->idMuro = id;
    m->tipoApoyoEnMuroIzq = m->tipoApoyoEnMuroDer = NO_ES_APOYO_MURO;
    sec->datos = m;
}

void vsec_inicia_vtipo6(datosSeccionViga *sec)
{
    vsec_inicia(sec);
    if (sec == NULL) return;
    sec->tipoViga = VTIPO_6;
    sec->indiceVigaPretensada = 0;
    sec->tipoVigaPretensada = 0;
}

// A flat copy of the wall block; the caller owns the result. NULL gives NULL.
datosMuro *vsec_copia_datos_muro(const datosMuro *org)
{
    ASERTO_PUNTERO(org);
    if (org == NULL) return NULL;
    datosMuro *m = (datosMuro *)mem_malloc(sizeof(datosMuro));
    *m = *org;
    return m;
}

// Copies without releasing what copia held, so copia may be uninitialised memory, but one that
// owns wall data must be released first. Copying a section onto itself does nothing.
void vsec_copia(const datosSeccionViga *org, datosSeccionViga *copia)
{
    ASERTO(org && copia);
    if (org == NULL || copia == NULL || org == copia) return;
    *copia = *org;
    // The structure copy has just duplicated the pointer. It is cleared before the deep copy so
    // that two sections never own the same wall block, which would then be released twice.
    copia->datos = NULL;
    if (org->tipoViga == VMURO_OBRA && org->datos != NULL) copia->datos = vsec_copia_datos_muro(org->datos);
}

// Relies on tipoViga to know whether there is a block to release, so the type must still be
// VMURO_OBRA when this is called: release first, change the type afterwards. The section must be
// initialised, since its type is read.
void vsec_libera_datos(datosSeccionViga *sec)
{
    ASERTO_PUNTERO(sec);
    if (sec == NULL) return;
    if (sec->tipoViga == VMURO_OBRA) {
        mem_free(sec->datos);
        sec->datos = NULL;
    } else {
        ASERTO(sec->datos == NULL);
    }
}

template <typename T> static void intercambia(T &a, T &b)
{
    T t = a;
    a = b;
    b = t;
}

// The job's prestressed family dimensions in mm (0 when not prestressed).
static void dimensiones_familia(const datosSeccionViga *sec, double *ancho, double *tacon, double *desc, double *ext)
{
    *ancho = *tacon = *desc = *ext = 0.0;
    if (sec->tipoViga != VPRETENSADA) return;
    // Family numbers run from 1 to the job's count. With USHRT_MAX, 0 or a number past the last
    // family the four values stay 0, so a prestressed beam without a valid family measures 0 wide
    // before its side blocks are added.
    uint16_t a = 0, t = 0, d = 0, sep = 0;
    if (sec->indiceVigaPretensada != USHRT_MAX && sec->indiceVigaPretensada >= 1 &&
        sec->indiceVigaPretensada <= pretobra_num_familias(&vdefObra))
        pretobra_dimensiones_familia(sec->indiceVigaPretensada, &a, &t, &d, &sep, &vdefObra);
    *ancho = a;
    *tacon = t;
    *desc = d;
    *ext = 0.0;   // the families hold no side extension
}

// Copies origen to destino, optionally mirrored left to right, and then either derives the
// dimensions that depend on the job (recalcular) or resets them to fixed values. destino must be
// an initialised section, because its old wall data is released. Both may be the same section,
// which is then changed in place.
void vsec_copia_con_sentido(BOOL invertir, BOOL recalcular, const datosSeccionViga *origen,
                            datosSeccionViga *destino)
{
    ASERTO(origen && destino);
    if (origen == NULL || destino == NULL) return;
    if (origen != destino) {
        vsec_libera_datos(destino);
        vsec_copia(origen, destino);
    }
    if (invertir) {
        // Mirroring swaps widths and presence flags together. The recalculation further down reads
        // the flags, so the swap has to come before it: a section with only a left side block ends
        // with only a right one.
        intercambia(destino->alaIzq, destino->alaDer);
        intercambia(destino->hayAlaIzq, destino->hayAlaDer);
        if (destino->tipoViga == VMURO_OBRA) {
            const datosMuro *org_muro = origen->datos;
            datosMuro *dest_muro = destino->datos;
            ASERTO_PUNTERO(org_muro);
            ASERTO_PUNTERO(dest_muro);
            if (dest_muro != NULL) {
                // A wall carries its sides in its own block, so the support kinds and the three
                // pairs of widths change sides along with the wings.
                intercambia(dest_muro->tipoApoyoEnMuroIzq, dest_muro->tipoApoyoEnMuroDer);
                intercambia(dest_muro->anchoIzq, dest_muro->anchoDer);
                intercambia(dest_muro->anchoVigaIzq, dest_muro->anchoVigaDer);
                intercambia(dest_muro->difAnchoIzq, dest_muro->difAnchoDer);
            }
        }
    }
    if (vsec_tiene_bovedillas(destino) || destino->tipoViga == VPRETENSADA) {
        if (recalcular) {
            double ancho, tacon, desc, ext;
            dimensiones_familia(destino, &ancho, &tacon, &desc, &ext);
            const double bov = obra_ancho_bovedilla_rebajada(&vdefObra);
            // Family dimensions are in millimetres and the section is in metres. With a block
            // width of 0.20 and ext 0, a side that has blocks gets a wing of 0.20 and a side
            // without them gets 0.
            destino->alaIzq = destino->hayAlaIzq ? ext / 1000.0 + bov : 0.0;
            destino->alaDer = destino->hayAlaDer ? ext / 1000.0 + bov : 0.0;
            if (destino->tipoViga == VPRETENSADA) {
                destino->ancho = ancho / 1000.0;
                destino->descuelgue = desc / 1000.0;
                destino->cantoTacon = tacon / 1000.0;
            }
        } else {
            // Without recalculation the values that the job's tables supply are cleared, while
            // hayAlaIzq, hayAlaDer and the family index remain, so a later call with recalcular
            // can derive them again.
            destino->alaIzq = destino->alaDer = 0.0;
            if (destino->tipoViga == VPRETENSADA) {
                destino->ancho = destino->canto = destino->cantoTacon = destino->descuelgue = 0.0;
                if (destino->tipoVigaPretensada == 99) destino->tipoVigaPretensada = 1;
            }
        }
    }
    // Only foundation beams keep the soil values copied from origen. For every other type they are
    // overwritten: 0 when recalculating, otherwise 20 and 1000.
    if (destino->tipoViga != VCIMENTACION) {
        if (recalcular) {
            destino->tensionAdmisible = destino->moduloBalasto = 0.0;
        } else {
            destino->tensionAdmisible = 20.0;
            destino->moduloBalasto = 1000.0;
        }
    }
}

/* ---------------------------------------------------------------- creation, copy, release */

viga_t *vi_crea(double ancho, trozo_viga_t **trozos, uint16_t num_trozos, const datosSeccionViga *seccion)
{
    viga_t *vi = (viga_t *)mem_calloc(1, sizeof(viga_t));
    if (seccion == NULL) {
        vsec_inicia(&vi->secViga);
        vi->secViga.ancho = ancho;
    } else {
        ASERTO(ancho == 0.);
        vsec_copia(seccion, &vi->secViga);
        // Of these two types only part of the section is taken over: VPIL_PANTALLA keeps its type
        // and width, BABACO just its type.
        if (seccion->tipoViga == VPIL_PANTALLA) vsec_reinicia(&vi->secViga, CIERTO);
        else if (seccion->tipoViga == BABACO) vsec_reinicia(&vi->secViga, FALSO);
    }
    vi->num_trozos_viga = num_trozos;
    vi->trozos_viga = num_trozos > 0 ? trozos : NULL;
    // An array handed over with a zero count is released here, which keeps the rule that the
    // pointer is NULL exactly when the count is 0.
    if (num_trozos == 0 && trozos != NULL) mem_free(trozos);
    vi->aliviga = NULL;
    vi->estado = VBIEN;
    vi->serieArmado = 0;
    vi->rotuloAuto = 255;
    vi->rotuloTexto = NULL;
    vi->coefEmpotramiento[0] = vi->coefEmpotramiento[1] = 10000;
    return vi;
}

// Copies n plain elements byte by byte, so it suits only types without owned pointers. An empty or
// missing block gives NULL, which vi_libera_contorno accepts.
template <typename T> static T *copia_bloque(const T *org, size_t n)
{
    if (org == NULL || n == 0) return NULL;
    T *c = (T *)mem_malloc(n * sizeof(T));
    memcpy(c, org, n * sizeof(T));
    return c;
}

// Common body of the two beam copies, which differ only in how a piece is copied. It starts from a
// flat copy and then replaces each pointer the beam owns; an owned pointer added to viga_t needs
// its line here too, or copy and original would release the same block.
template <typename F> static viga_t *copia_viga(const viga_t *vi, F copia_trozo)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return NULL;
    viga_t *c = (viga_t *)mem_malloc(sizeof(viga_t));
    *c = *vi;
    c->secViga.datos = NULL;
    vsec_copia(&vi->secViga, &c->secViga);
    c->trozos_viga = NULL;
    if (vi->num_trozos_viga > 0 && vi->trozos_viga != NULL) {
        c->trozos_viga = (trozo_viga_t **)mem_malloc(vi->num_trozos_viga * sizeof(trozo_viga_t *));
        // copia_trozo receives a beam still under construction: its section is ready, but its
        // outline blocks and label text still point at the original's, so it must not release or
        // change them.
        for (uint16_t i = 0; i < vi->num_trozos_viga; i++) c->trozos_viga[i] = copia_trozo(vi->trozos_viga[i], c);
    } else {
        // The flat copy brought the original's count; it is cleared so that count and pointer
        // agree, as vi_libera asserts.
        c->num_trozos_viga = 0;
    }
    c->puntos_org = copia_bloque(vi->puntos_org, vi->num_puntos_org);
    c->puntos_ext = copia_bloque(vi->puntos_ext, vi->num_puntos_ext);
    c->segs_org = copia_bloque(vi->segs_org, vi->num_seg_org);
    c->segs_ext = copia_bloque(vi->segs_ext, vi->num_seg_ext);
    // The sign is tested before the cast, since a negative count turned into size_t would become a
    // huge size.
    c->puntos_esp = vi->num_puntos_esp > 0 ? copia_bloque(vi->puntos_esp, (size_t)vi->num_puntos_esp) : NULL;
    // The aliviga pointer belongs to the original alone; the copy starts without one.
    c->aliviga = NULL;
    c->rotuloTexto = duplica(vi->rotuloTexto);
    return c;
}

viga_t *vi_copia(const viga_t *vi, array_t *apoyos_copia, array_t *apoyos)
{
    return copia_viga(vi, [&](const trozo_viga_t *t, viga_t *c) { return trv_copia(t, c, apoyos_copia, apoyos); });
}

// Copies the beam while letting the caller choose the supports: copia_de maps each original
// support to the one the new piece is to use, with datos passed through untouched. It is not
// called for an end without a support, which stays NULL.
viga_t *vi_copia_con(const viga_t *vi, apoyo_t *(*copia_de)(const apoyo_t *ap, void *datos), void *datos)
{
    return copia_viga(vi, [&](const trozo_viga_t *t, viga_t *c) -> trozo_viga_t * {
        ASERTO(t);
        if (t == NULL) return NULL;
        apoyo_t *org = t->apOrg != NULL ? copia_de(t->apOrg, datos) : NULL;
        apoyo_t *ext = t->apExt != NULL ? copia_de(t->apExt, datos) : NULL;
        return trv_crea(org, ext, NULL, t->lados[0], NULL, t->lados[1], c);
    });
}

// Releases the five outline blocks and clears pointers and counts together, so the beam can be
// outlined again and a second call finds nothing to release.
void vi_libera_contorno(viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return;
    // A beam whose ends were never outlined (a floor read back or copied
    // before its encounters) has none of these blocks.
    for (void *b : {(void *)vi->puntos_org, (void *)vi->puntos_ext, (void *)vi->segs_org, (void *)vi->segs_ext,
                    (void *)vi->puntos_esp})
        if (b != NULL) mem_free(b);
    vi->puntos_org = vi->puntos_ext = vi->puntos_esp = NULL;
    vi->segs_org = vi->segs_ext = NULL;
    vi->num_puntos_org = vi->num_puntos_ext = vi->num_seg_org = vi->num_seg_ext = 0;
    vi->num_puntos_esp = 0;
}

// Releases the section data, the pieces with their array, the outline and the label text, and last
// the beam itself. What aliviga points to is not released here.
void vi_libera(viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return;
    vsec_libera_datos(&vi->secViga);
    ASERTO((vi->num_trozos_viga == 0) == (vi->trozos_viga == NULL));
    if (vi->trozos_viga != NULL) {
        for (uint16_t i = 0; i < vi->num_trozos_viga; i++)
            if (vi->trozos_viga[i] != NULL) trv_libera(vi->trozos_viga[i]);
        mem_free(vi->trozos_viga);
    }
    vi_libera_contorno(vi);
    libera_texto(vi->rotuloTexto);
    mem_free(vi);
}

/* ---------------------------------------------------------------- conversions and changes */

void vi_convierte_en_plana(viga_t *vi)
{
    ASERTO(vi && (vi->secViga.tipoViga == VPIL_PANTALLA || vi->secViga.tipoViga == VMURO_OBRA));
    if (vi == NULL) return;
    if (vi->secViga.tipoViga == VMURO_OBRA) {
        vsec_libera_datos(&vi->secViga);
        vi->secViga.indiceVigaPretensada = USHRT_MAX;
        vi->secViga.tipoVigaPretensada = USHRT_MAX;
    }
    if (vi->secViga.tipoViga == VPIL_PANTALLA || vi->secViga.tipoViga == VMURO_OBRA) vi->secViga.tipoViga = VPLANA;
}

// Acts on VPLANA only. It changes type and total depth; width, wings and state stay as they were.
void vi_convierte_plana_en_cantof(viga_t *vi, double canto, planta_uni_t *)
{
    ASERTO(vi && vi->secViga.tipoViga == VPLANA);
    if (vi == NULL || vi->secViga.tipoViga != VPLANA) return;
    vi->secViga.tipoViga = VT_CANTOF;
    vi->secViga.canto = canto;
}

// A change to the section turns an error state into VTOCADA, so the old verdict no longer stands;
// VBIEN and VTOCADA are left alone.
static void tocada(viga_t *vi)
{
    if (vi->estado == VERROR) vi->estado = VTOCADA;
}

// Replaces the beam's section by a copy of nueva and, when ant is given, leaves the previous one
// there. ant must be initialised, since its own data is released first, and the caller then owns
// the wall data it receives.
void vi_cambia_seccion(const datosSeccionViga *nueva, viga_t *vi, datosSeccionViga *ant)
{
    ASERTO(nueva && nueva != ant);
    ASERTO_PUNTERO(vi);
    // The aliased cases are turned away because the releases below would destroy nueva before it
    // is copied.
    if (nueva == NULL || vi == NULL || nueva == ant || nueva == &vi->secViga) return;
    if (ant != NULL) {
        vsec_libera_datos(ant);
        vsec_copia(&vi->secViga, ant);
    }
    vsec_libera_datos(&vi->secViga);
    vsec_copia(nueva, &vi->secViga);
    tocada(vi);
}

void vi_asigna_ancho_total(double ancho, viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return;
    ASERTO(vi->secViga.tipoViga != VMURO_OBRA);
    if (vi->secViga.tipoViga == VMURO_OBRA) return;
    // The section stores the web without its wings: a total of 0.60 with wings of 0.10 on both
    // sides leaves 0.40. Nothing stops the result from going negative when the wings exceed the
    // total. A wall is excluded above because its width comes from its own geometry.
    vi->secViga.ancho = ancho - vi->secViga.alaIzq - vi->secViga.alaDer;
    tocada(vi);
}

/* ---------------------------------------------------------------- section values */

datosSeccionViga *vi_seccion(viga_t *vi)
{
    ASERTO_VIGA(vi);
    return vi != NULL ? &vi->secViga : NULL;
}

tipoViga_t vi_tipo(const viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return ERROR_TIPO_VIGA;
    ASERTO(vi->secViga.tipoViga != VT && vi->secViga.tipoViga != VT_INV && vi->secViga.tipoViga != VT_SEMI_INV);
    return vi->secViga.tipoViga;
}

// Needs both a type that admits lowered blocks and a side that has them: a VCELOSIA with neither
// flag set answers FALSO and is measured as an ordinary section.
BOOL vsec_tiene_bovedillas(const datosSeccionViga *sec)
{
    ASERTO_PUNTERO(sec);
    if (sec == NULL) return FALSO;
    const tipo_viga_info_t *t = vi_info_tipo(sec->tipoViga);
    return t != NULL && t->bovedillas && (sec->hayAlaIzq || sec->hayAlaDer);
}

BOOL vi_tiene_bovedillas(const viga_t *vi)
{
    ASERTO_VIGA(vi);
    return vi != NULL && vsec_tiene_bovedillas(&vi->secViga);
}

double vsec_ancho(const datosSeccionViga *sec)
{
    ASERTO_PUNTERO(sec);
    if (sec == NULL) return 0.0;
    // These widths are worked out from the job's current tables, not from the stored wings. A
    // prestressed family 120 mm wide with blocks of 0.20 on both sides gives 0.12 + 0.20 + 0.20 =
    // 0.52. A VCELOSIA or VPLANA_BOVEDILLA starts from its stored ancho instead.
    if (vsec_tiene_bovedillas(sec) || sec->tipoViga == VPRETENSADA) {
        double ancho, tacon, desc, ext;
        dimensiones_familia(sec, &ancho, &tacon, &desc, &ext);
        double total = sec->tipoViga == VPRETENSADA ? ancho / 1000.0 : sec->ancho;
        const double bov = obra_ancho_bovedilla_rebajada(&vdefObra);
        if (sec->hayAlaIzq) total += ext / 1000.0 + bov;
        if (sec->hayAlaDer) total += ext / 1000.0 + bov;
        return total;
    }
    if (sec->tipoViga == VMURO_OBRA)
        return vsec_geometria_muro(sec, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    return sec->ancho + sec->alaIzq + sec->alaDer;
}

double vi_ancho(const viga_t *vi)
{
    ASERTO_VIGA(vi);
    return vi != NULL ? vsec_ancho(&vi->secViga) : 0.0;
}

// Returns the total width and its share on each side of the axis. Only a wall can be uneven; any
// other beam is halved, so 0.30 gives 0.15 and 0.15. Either output may be NULL, and neither is
// written when the beam is NULL.
double vi_anchos(const viga_t *vi, double *izq, double *der)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return 0.0;
    double i, d, total;
    if (vi->secViga.tipoViga == VMURO_OBRA) {
        total = vsec_geometria_muro(&vi->secViga, NULL, NULL, NULL, NULL, NULL, NULL, &i, &d, NULL, NULL);
    } else {
        total = vi_ancho(vi);
        i = d = total / 2.0;
    }
    if (izq != NULL) *izq = i;
    if (der != NULL) *der = d;
    return total;
}

// An upper bound for the width on either side of the axis, cheaper than exact for walls. Whenever
// no bound can be given (no beam, a wall without data, a sum that is not finite) it answers
// HUGE_VAL, so the answer never understates the width.
double vi_cota_anchos(const viga_t *vi)
{
    if (vi == NULL) return HUGE_VAL;
    double cota;
    if (vi->secViga.tipoViga == VMURO_OBRA) {
        // Each side is the wall's own part plus at most the attached beam's
        // width or the wall's excess over it (vsec_geometria_muro).
        const datosMuro *m = vi->secViga.datos;
        if (m == NULL) return HUGE_VAL;
        cota = std::fabs(vi->secViga.ancho) + std::fabs(m->anchoIzq) + std::fabs(m->anchoDer) +
               std::fabs(m->anchoVigaIzq) + std::fabs(m->difAnchoIzq) + std::fabs(m->anchoVigaDer) +
               std::fabs(m->difAnchoDer);
    } else {
        cota = std::fabs(vi_ancho(vi));   // half on each side of the axis
    }
    // The test also catches NaN, which would make every later comparison with the bound false.
    return std::isfinite(cota) ? cota : HUGE_VAL;
}

double vi_canto(const viga_t *vi)
{
    ASERTO_VIGA(vi);
    return vi != NULL ? vi->secViga.canto : 0.0;
}

// A wall's wing is worked out by vsec_geometria_muro, since its stored alaIzq is not what counts;
// the other types answer the stored field.
double vi_ala_izquierda(const viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return 0.0;
    if (vi->secViga.tipoViga == VMURO_OBRA) {
        double ala = 0.0;
        vsec_geometria_muro(&vi->secViga, &ala, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
        return ala;
    }
    return vi->secViga.alaIzq;
}

double vi_ala_derecha(const viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return 0.0;
    if (vi->secViga.tipoViga == VMURO_OBRA) {
        double ala = 0.0;
        vsec_geometria_muro(&vi->secViga, NULL, NULL, NULL, &ala, NULL, NULL, NULL, NULL, NULL, NULL);
        return ala;
    }
    return vi->secViga.alaDer;
}

double vi_canto_ala(const viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return 0.0;
    // Flange depth has meaning only for the downstand types: VCIMENTACION, VT_CANTOF and
    // VT_INV_CANTOF.
    ASERTO(vi_tipo_descolgada(vi->secViga.tipoViga));
    return vi->secViga.cantoAla;
}

double vi_desnivel(const viga_t *vi)
{
    ASERTO_VIGA(vi);
    return vi != NULL ? vi->secViga.desnivel : 0.0;
}

#define ASERTO_PRETENSADA(vi) ASERTO(vi->secViga.tipoViga == VPRETENSADA)

double vi_descuelgue_pretensada(const viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return 0.0;
    ASERTO_PRETENSADA(vi);
    return vi->secViga.descuelgue;
}

double vi_canto_tacon_pretensada(const viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return 0.0;
    ASERTO_PRETENSADA(vi);
    return vi->secViga.cantoTacon;
}

uint16_t vi_indice_pretensada(const viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return USHRT_MAX;
    ASERTO_PRETENSADA(vi);
    return vi->secViga.indiceVigaPretensada;
}

// Stores the wing without marking the beam as touched, unlike vi_asigna_ancho_total. Walls are
// left unchanged, as their wings follow from the wall data.
void vi_asigna_ala_izquierda(double ala, viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return;
    ASERTO(vi->secViga.tipoViga != VMURO_OBRA);
    if (vi->secViga.tipoViga != VMURO_OBRA) vi->secViga.alaIzq = ala;
}

void vi_asigna_ala_derecha(double ala, viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return;
    ASERTO(vi->secViga.tipoViga != VMURO_OBRA);
    if (vi->secViga.tipoViga != VMURO_OBRA) vi->secViga.alaDer = ala;
}

void vi_asigna_canto(double canto, viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return;
    const tipoViga_t t = vi->secViga.tipoViga;
    // Lists the types whose depth may be set directly. A VCELOSIA qualifies only if it already has
    // a positive depth.
    ASERTO(t == VT_CANTOF || t == VT_INV_CANTOF || t == VCIMENTACION || t == VCAB_COLABORANTE ||
           (t == VCELOSIA && vi->secViga.canto > 0.));
    vi->secViga.canto = canto;
}

void vi_asigna_descuelgue_pretensada(double valor, viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return;
    ASERTO_PRETENSADA(vi);
    vi->secViga.descuelgue = valor;
}

void vi_asigna_canto_tacon_pretensada(double valor, viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return;
    ASERTO_PRETENSADA(vi);
    vi->secViga.cantoTacon = valor;
}

void vi_asigna_indice_pretensada(uint16_t valor, viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return;
    ASERTO_PRETENSADA(vi);
    vi->secViga.indiceVigaPretensada = valor;
}

void vi_asigna_tipo_pretensada(uint16_t valor, viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return;
    ASERTO_PRETENSADA(vi);
    vi->secViga.tipoVigaPretensada = valor;
}

/* ---------------------------------------------------------------- beam fields */

uint16_t vi_num_trozos_viga(const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return 0;
    ASERTO((vi->trozos_viga != NULL) == (vi->num_trozos_viga > 0));
    return vi->trozos_viga != NULL ? vi->num_trozos_viga : 0;
}

trozo_viga_t **vi_trozos_viga(const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    return vi != NULL ? vi->trozos_viga : NULL;
}

// Replaces the array of pieces and takes ownership of the new one. Only the old array is released,
// not the pieces it points to, so the caller must have moved or released them. Passing the beam's
// own array just updates the count.
void vi_asigna_trozos_viga(trozo_viga_t **trozos, uint16_t num, viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return;
    if (vi->trozos_viga != NULL && vi->trozos_viga != trozos) mem_free(vi->trozos_viga);
    if (num == 0) {
        if (trozos != NULL && trozos != vi->trozos_viga) mem_free(trozos);
        trozos = NULL;
    }
    vi->trozos_viga = trozos;
    vi->num_trozos_viga = num;
}

// The pointer returned still belongs to the beam. An index at or past the count gives NULL once
// the assertion has been passed.
trozo_viga_t *vi_trozo_viga(uint16_t i, const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return NULL;
    ASERTO(vi->trozos_viga && (i < vi_num_trozos_viga(vi)));
    if (vi->trozos_viga == NULL || i >= vi->num_trozos_viga) return NULL;
    return vi->trozos_viga[i];
}

void *vi_aliviga(const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    return vi != NULL ? vi->aliviga : NULL;
}

void vi_asigna_aliviga(void *aliviga, viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi != NULL) vi->aliviga = aliviga;
}

uint8_t vi_estado(const viga_t *vi)
{
    ASERTO(vi && (vi->estado == VBIEN || vi->estado == VERROR || vi->estado == VTOCADA));
    return vi != NULL ? vi->estado : VBIEN;
}

void vi_asigna_estado(uint8_t estado, viga_t *vi)
{
    ASERTO(vi && (estado == VBIEN || estado == VERROR || estado == VTOCADA));
    // A value outside the three states is not stored, so the beam keeps its previous one.
    if (vi != NULL && (estado == VBIEN || estado == VERROR || estado == VTOCADA)) vi->estado = estado;
}

int8_t vi_lado_origen(const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    return vi != NULL ? vi->ladoOrg : 0;
}

int8_t vi_lado_extremo(const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    return vi != NULL ? vi->ladoExt : 0;
}

void vi_asigna_lado_origen(int8_t lado, viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi != NULL) vi->ladoOrg = lado;
}

void vi_asigna_lado_extremo(int8_t lado, viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi != NULL) vi->ladoExt = lado;
}

uint8_t vi_serie_armado(const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    return vi != NULL ? vi->serieArmado : 0;
}

void vi_asigna_serie_armado(uint8_t serie, viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi != NULL) vi->serieArmado = serie;
}

// 255 marks a beam without a reinforcement series, and such a beam is expected to have zero width.
// Series 0, the value vi_crea sets, counts as having one.
BOOL vi_tiene_serie_armado(const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return FALSO;
    if (vi->serieArmado != 255) return CIERTO;
    ASERTO(vi_ancho(vi) == 0.);
    return FALSO;
}

// Turns the 255 mark into series 0; beams that already have a series are not touched.
void vi_quita_sin_serie(viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL || vi->serieArmado != 255) return;
    ASERTO(vi_ancho(vi) == 0.);
    vi->serieArmado = 0;
}

/* ---------------------------------------------------------------- reinforceable */

BOOL vi_es_armable(const viga_t *vi)
{
    ASERTO_VIGA(vi);
    if (vi == NULL) return FALSO;
    const tipoViga_t t = vi->secViga.tipoViga;
    // The table marks walls as not reinforced, so they are decided before it is consulted: a
    // wall's answer depends on the job and not on its type alone.
    if (t == VMURO_OBRA) return vi_es_viga_base_de_muro(vi, &vdefObra);
    const tipo_viga_info_t *info = vi_info_tipo(t);
    return info == NULL || info->armable;   // every type the table does not exclude
}
