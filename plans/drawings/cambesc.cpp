// cambesc.cpp - the scale change of one drawing (see cambesc.h).
#define MODULO_FUENTE "cambesc"
#include "cambesc.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "bucledlg.h"
#include "defplano.h"
#include "dlginfo.h"
#include "herram.h"
#include "recurgen.h"
#include "velkmsg.h"
#include "dibcp.h"
#include "imprplan.h"
#include "imprplanent.h"
#include "obra.h"
#include "planos.h"
#include "plplanta.h"
#include "tipopl.h"
#include "tplrepl.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkperi.h"
#include "velkspy.h"
#include "vplan_contorno.h"

// Membership is tested by address, without reading the record, so a pointer that was already freed
// can be looked up and turned away before any field is touched.
static std::set<const cambesc_datos_t *> s_vivos;   // the records made and not freed

/* ---------------------------------------------------------------- the names table */

typedef struct {
    // Both texts must be written in capitals: the comparisons raise only the name's letters, so a
    // lower-case letter here would match no name.
    const char *prefijo, *contiene;   // the prefix and, for "RE", what the name holds
    const char *forma;                // upper-case letters as they stand, a run of 'a', 'b' or 'c' one number
    int32_t tipo;
    // Tells apart the two setting-out rows, which share one plan kind, so that the number read is
    // later checked against the floors in one case and the groups in the other.
    BOOL porPlanta;
} cambesc_fila_t;

// In a form a run of one lower-case letter is one number of that many digits
// ('a' the first, 'b' the second, 'c' the third); the rest stands as it is.
// Order is the table's.
static const cambesc_fila_t s_nombres[] = {
    {"PL", NULL, "PLaaGRbb", PLANO_PLANTA, FALSO},
    {"RE", "GR", "REaaGRbb", PLANO_REPLANTEO, FALSO},
    {"RE", "PL", "REaaPLbb", PLANO_REPLANTEO, CIERTO},
    {"CARCIM", NULL, "CARCIMaa", CARGAS_CIMENTACION, FALSO},
    {"ALM", NULL, "ALMaabbb", PLANO_ALZADO_MUROS, FALSO},
    {"AMS", NULL, "AMSaabbb", PLANO_ALZADO_MUROS, FALSO},
    {"P", NULL, "Paabbccc", DESPIECE_PILARES, FALSO},
};

// A name shorter than the prefix ends the loop in time: its terminating zero differs from the
// prefix letter, so nothing past the end of s is read.
static BOOL empieza(const char *s, const char *p)
{
    for (; *p != '\0'; s++, p++)
        if (toupper((unsigned char)*s) != *p) return FALSO;
    return CIERTO;
}

// Searches a capitalised copy, so "re01gr02" holds "GR"; p itself is compared as it stands and has
// to be in capitals.
static BOOL contiene(const char *s, const char *p)
{
    std::string m = s;
    for (char &c : m) c = (char)toupper((unsigned char)c);
    return m.find(p) != std::string::npos;
}

// The whole name against the form: each letter equal (either case), each
// digit field exactly its width; the numbers in order.
static BOOL casa_forma(const char *nombre, const char *forma, uint16_t *n, int *cuantos)
{
    *cuantos = 0;
    const char *s = nombre;
    // Walks form and name together. "PL01GR02" against "PLaaGRbb" matches P and L, reads 01 into
    // n[0], matches G and R, reads 02 into n[1], and ends with *cuantos at 2.
    for (const char *f = forma; *f != '\0';) {
        if (*f >= 'a' && *f <= 'c') {
            const char campo = *f;
            uint32_t v = 0;
            // The run of equal form letters sets the width, so a field one digit short fails on
            // the next letter or on the terminating zero. Fields have at most three digits in
            // s_nombres, so the value stays within 999 and fits the uint16_t it is stored in.
            for (; *f == campo; f++, s++) {
                if (!isdigit((unsigned char)*s)) return FALSO;
                v = v * 10 + (uint32_t)(*s - '0');
            }
            // The caller's array has room for three numbers; a form with a fourth field is refused
            // before it is written.
            if (*cuantos >= 3) return FALSO;
            n[(*cuantos)++] = (uint16_t)v;
        } else {
            if (toupper((unsigned char)*s) != *f) return FALSO;
            s++;
            f++;
        }
    }
    // The form is used up here, so anything left in the name, as the X of "P0102001X", makes it no
    // match.
    return *s == '\0';
}

BOOL cambesc_lee_nombre(const char *base, cambesc_nombre_t *nombre)
{
    if (base == NULL || nombre == NULL) return FALSO;
    memset(nombre, 0, sizeof *nombre);
    // The order of the rows matters: "PL" stands before the bare "P", which would also accept the
    // start of a floor plan's name. "PL1GR02" fails the form of its "PL" row and is refused there,
    // without being tried as a column name.
    for (const cambesc_fila_t &f : s_nombres) {
        if (!empieza(base, f.prefijo)) continue;
        // Skipping two characters is within the name because the only rows with this text have the
        // two-letter prefix "RE", which has just matched. A name with neither "GR" nor "PL" after
        // it passes both rows by and ends as not found.
        if (f.contiene != NULL && !contiene(base + 2, f.contiene)) continue;
        uint16_t n[3] = {0, 0, 0};
        int cuantos = 0;
        if (!casa_forma(base, f.forma, n, &cuantos)) return FALSO;   // the first matching prefix decides
        nombre->tipo = f.tipo;
        nombre->porPlanta = f.porPlanta;
        nombre->plano = n[0];
        nombre->numero = cuantos > 1 ? n[1] : 0;
        nombre->pieza = cuantos > 2 ? n[2] : 0;
        // Plan numbers start at 1, so "PL00GR01" is refused although it fits its form. The record
        // has been filled by then, so its contents count only when the answer is CIERTO.
        return nombre->plano >= 1;
    }
    return FALSO;
}

// Groups and floors have different lower limits: group 0 is accepted, floor 0 is not. Columns
// count from 0, so with 20 columns the last accepted piece is 19; without a job there is no column
// count to compare with and that limit is not applied.
BOOL cambesc_nombre_en_obra(const cambesc_nombre_t *n, const obra_t *obra, int16_t numGrupos, int16_t numPlantas)
{
    if (n == NULL || n->plano < 1) return FALSO;
    switch (n->tipo) {
    case PLANO_PLANTA: return n->numero <= numGrupos;
    case PLANO_REPLANTEO: return n->porPlanta ? n->numero >= 1 && n->numero <= numPlantas : n->numero <= numGrupos;
    case CARGAS_CIMENTACION: return CIERTO;
    case PLANO_ALZADO_MUROS: return CIERTO;   // the wall's presence is its builder's
    case DESPIECE_PILARES:
        return n->numero >= 1 && n->numero <= numPlantas && (obra == NULL || n->pieza < obra->numPilares);
    default: return FALSO;
    }
}

// The result is emptied before the path is looked at, so each refusal after that leaves "" in
// base. A colon is refused too, which excludes paths with a drive letter.
BOOL cambesc_base_de_ruta(const char *ruta, char *base, size_t tam)
{
    if (base == NULL || tam == 0) return FALSO;
    base[0] = '\0';
    if (ruta == NULL || strstr(ruta, "..") != NULL) return FALSO;
    for (const char *p = ruta; *p != '\0'; p++)
        if ((unsigned char)*p < 32 || *p == ':') return FALSO;
    const char *b = ruta;
    // Either slash separates folders, and the last one wins. The dot is then searched from the
    // base name on, so a dot in a folder name does not cut the result: "a.b/PL01GR02" gives
    // "PL01GR02".
    for (const char *p = ruta; *p != '\0'; p++)
        if (*p == '/' || *p == '\\') b = p + 1;
    const char *punto = strrchr(b, '.');
    const size_t n = punto != NULL ? (size_t)(punto - b) : strlen(b);
    // Eight characters is the length of every form in s_nombres, for example 1+2+2+3 for a column
    // detail. The last condition keeps room for the terminating zero.
    if (n == 0 || n > 8 || n + 1 > tam) return FALSO;
    memcpy(base, b, n);
    base[n] = '\0';
    return CIERTO;
}

/* ---------------------------------------------------------------- divisors */

static int32_t clase(int32_t tipo) { return tipo == PLANO_REPLANTEO ? PLANO_PLANTA : tipo; }

// Floor plans and setting-out plans are looked up as one class. If plan 3 of that class is a floor
// plan, "RE03GR01" finds it by number but gets -1, because the entry's own kind differs; the
// search does not go on to another entry.
int32_t cambesc_entrada_de_nombre(const cambesc_nombre_t *n, const tipo_plano_t *t)
{
    if (n == NULL || t == NULL || t->lista == NULL) return -1;
    for (int32_t i = 0; i < t->numero; i++) {
        const plano_t &p = t->lista[i];
        if (!p.dibujar || clase(p.tipo) != clase(n->tipo)) continue;
        if (tpl_numero_plano(i, t) == n->plano) return p.tipo == n->tipo ? i : -1;
    }
    return -1;
}

// The second divisor is set only for column details and comes back as 0 for the other kinds, so a
// caller must go by the plan kind before using it. Either output pointer may be NULL.
BOOL cambesc_divisores(const plano_t *p, int32_t *d1, int32_t *d2)
{
    if (p == NULL) return FALSO;
    int32_t a = 0, b = 0;
    switch (p->tipo) {
    case DESPIECE_PILARES: a = p->u.desp_pil.divEscalaH, b = p->u.desp_pil.divEscalaV; break;
    case PLANO_PLANTA: a = p->u.pl_planta.divEscala; break;
    case PLANO_REPLANTEO: a = p->u.pl_replanteo.divEscala; break;
    case CARGAS_CIMENTACION: a = p->u.pl_cargas_cim.divEscala; break;
    case PLANO_ALZADO_MUROS: a = p->u.pl_alzado_muros.divEscala; break;
    default: return FALSO;
    }
    if (d1 != NULL) *d1 = a;
    if (d2 != NULL) *d2 = b;
    return CIERTO;
}

static BOOL en_rango(int32_t d) { return d >= 1 && d <= CAMBESC_MAX_DIVISOR; }

// All checks come before the first store, so column details never end up with one new divisor and
// one old. For the other kinds d2 is ignored, and callers pass 0 in it.
BOOL cambesc_pon_divisores(plano_t *p, int32_t d1, int32_t d2)
{
    if (p == NULL || !en_rango(d1)) return FALSO;
    switch (p->tipo) {
    case DESPIECE_PILARES:
        if (!en_rango(d2)) return FALSO;
        p->u.desp_pil.divEscalaH = d1;
        p->u.desp_pil.divEscalaV = d2;
        return CIERTO;
    case PLANO_PLANTA: p->u.pl_planta.divEscala = d1; return CIERTO;
    case PLANO_REPLANTEO: p->u.pl_replanteo.divEscala = d1; return CIERTO;
    case CARGAS_CIMENTACION: p->u.pl_cargas_cim.divEscala = d1; return CIERTO;
    case PLANO_ALZADO_MUROS: p->u.pl_alzado_muros.divEscala = d1; return CIERTO;
    default: return FALSO;
    }
}

/* ---------------------------------------------------------------- the slots */

cambesc_datos_t *cambesc_crea_datos_para_cambio_escala(fncPlanos *fncPlanos, const char *dirBase, obra_t *obra,
                                                       int16_t numGrupos, int16_t numPlantas,
                                                       const int16_t *numPlantasGrupo, const char *titulo,
                                                       char *const *nombreGrupo, char *const *nombrePlanta,
                                                       int32_t prog, const char *nombreObra, const char *carpetaLista)
{
    // The values are assigned by position, so their order here must follow the field order of
    // cambesc_datos_t. Strings and arrays are not duplicated: they have to outlive the record.
    cambesc_datos_t *d = static_cast<cambesc_datos_t *>(mem_calloc(1, sizeof(cambesc_datos_t)));
    *d = cambesc_datos_t{fncPlanos, dirBase,      obra, numGrupos, numPlantas, numPlantasGrupo, titulo,
                         nombreGrupo, nombrePlanta, prog, nombreObra, carpetaLista};
    s_vivos.insert(d);
    return d;
}

void cambesc_libera_datos_para_cambio_escala(cambesc_datos_t *d)
{
    // Erasing from the set is both the check and the removal, so a second call with the same
    // pointer finds nothing and does not free it again.
    if (d == NULL || s_vivos.erase(d) == 0) return;   // not one of ours, or freed already
    mem_free(d);
}

int16_t cambesc_hay_dibujos_escalables(const cambesc_datos_t *d)
{
    if (d == NULL || s_vivos.count(d) == 0) return 0;
    return d->prog == PRG_TRABEX || d->prog == PRG_TRABEX_PLANTAS ? 1 : 0;
}

// The running table has the builder of the plan kind: without it the
// drawing cannot be drawn again and is left as it is.
static BOOL hay_constructor(const fncPlanos *f, int32_t tipo)
{
    // The builders sit in two sub-tables: column details and foundation loads in fncPilares, the
    // rest in fncPlantas. Either sub-table may be NULL, which counts as having no builder.
    if (f == NULL) return FALSO;
    const fncPlantas_t *pl = f->fncPlantas;
    const fncPilares_t *pi = f->fncPilares;
    switch (tipo) {
    case PLANO_PLANTA: return pl != NULL && pl->pln_plano_planta != NULL;
    case PLANO_REPLANTEO: return pl != NULL && pl->pln_plano_replanteo != NULL;
    case PLANO_ALZADO_MUROS: return pl != NULL && pl->pln_plano_alzado_muros != NULL;
    case CARGAS_CIMENTACION: return pi != NULL && pi->pil_cargcim_cargas_a_cimentacion != NULL;
    case DESPIECE_PILARES: return pi != NULL && pi->pil_despiece_de_pilares != NULL;
    default: return FALSO;
    }
}

// The old plot file set aside while the drawing is drawn again; back in its
// place when the builder fails.
static std::string aparta(const char *ruta)
{
    // An empty answer means that nothing was set aside, either because there was no plot file or
    // because the rename did not take effect.
    if (!vdir_existe_fichero(ruta)) return "";
    std::string aparte = std::string(ruta) + ".ANT";
    // A copy left under the same name would stand in the way of the rename, so it is removed
    // first. The outcome is then judged by which of the two files exists, not by a return value.
    vdir_borra_fichero(aparte.c_str());
    vdir_renombra(ruta, aparte.c_str());
    return vdir_existe_fichero(aparte.c_str()) && !vdir_existe_fichero(ruta) ? aparte : "";
}

// Runs in stages: check the name, read the job's plan list into t, put the new divisors into t
// only, redraw that one entry, and save the list once the drawing has proved good. Until the save,
// a failure leaves the stored list and the caller's divisors as they were.
int16_t cambesc_cambia_escala_dibujo(array_t *nombres, cambesc_datos_t *d, int32_t *divisor1, int32_t *divisor2)
{
    if (d == NULL || s_vivos.count(d) == 0 || nombres == NULL || arr_GetNumElementos(nombres) != 1 ||
        arr_GetTipoElemento(nombres) != elem_CADENA) {
        aviso_interno(CAMBESC_AVISO_NOMBRE, CIERTO);
        return 0;
    }
    if ((divisor1 == NULL && divisor2 != NULL) || cambesc_hay_dibujos_escalables(d) == 0) return 0;
    char base[16];
    cambesc_nombre_t n;
    if (!cambesc_base_de_ruta(arr_GetCADENA(nombres, 0), base, sizeof base) || !cambesc_lee_nombre(base, &n) ||
        !cambesc_nombre_en_obra(&n, d->obra, d->numGrupos, d->numPlantas)) {
        aviso_interno(CAMBESC_AVISO_NOMBRE, CIERTO);
        return 0;
    }
    if (!hay_constructor(d->fncPlanos, n.tipo)) {
        aviso_interno("El dibujo %s no se puede dibujar de nuevo en esta versi\xA2n: no cambia", FALSO, base);
        return 0;
    }
    // The request is copied and worked on locally; the caller's variables are written only after
    // the list has been saved.
    int32_t pedido1 = divisor1 != NULL ? *divisor1 : 0, pedido2 = divisor2 != NULL ? *divisor2 : 0;
    const char *sufijo = d->fncPlanos != NULL ? fncplano_sufijo_lista(d->fncPlanos) : NULL;
    if (sufijo == NULL || d->carpetaLista == NULL) return 0;
    // From here on the array is free to collect the plot files of the rebuild. Refusals above this
    // line leave the name in it; base already holds its own copy of what is needed.
    arr_BorrarCADENA(nombres, 0);   // taken
    lista_perifericos_t perifericos;
    if (!imprplan_lee_perifericos(&perifericos)) return 0;
    lista_planos_planta_t tipos = {};
    const BOOL conTipos = d->fncPlanos->conEstructura && imprplan_asegura_tipos_plano_planta(&tipos);
    tipo_plano_t t = {};
    uint16_t numCargas = 0, numReplanteo = 0;
    tpl_error_t e = {};
    // The concrete code comes from the run's own function when the table has one, otherwise from
    // the international settings.
    const int32_t norma = d->fncPlanos->fncPlantas != NULL && d->fncPlanos->fncPlantas->pln_norma_horm != NULL
                              ? d->fncPlanos->fncPlantas->pln_norma_horm(d->obra)
                              : Internacional.norma;
    int16_t hecho = 0;
    if (tpl_lee_tipo_plano(d->obra != NULL ? NULL : d->nombreObra, d->carpetaLista, sufijo, &t, perifericos.numero,
                           conTipos ? tipos.numero : 0, d->numGrupos, d->numPlantas, &numCargas, &numReplanteo, norma,
                           &e)) {
        const int32_t i = cambesc_entrada_de_nombre(&n, &t);
        int32_t antes1 = 0, antes2 = 0;
        BOOL pedidos = FALSO;
        if (i >= 0 && cambesc_divisores(&t.lista[i], &antes1, &antes2)) {
            if (pedido1 == 0) {   // asked in the dialog; cancelled, nothing changes
                // With a divisor of 0 this call opens the dialog, and with any other value it
                // stores without asking. After a cancel pedido1 is set to -1, which later
                // separates a silent exit from the out-of-range message.
                pedidos = dgcambes_pide_escala(i, &t, &pedido1, &pedido2) == 1;
                if (!pedidos) pedido1 = -1;
            } else {
                pedidos = dgcambes_pide_escala(i, &t, &pedido1, &pedido2) == 1;
            }
        }
        // Mirrors the rule of dgcambes_pide_escala: column details given only one divisor use it
        // for both, so a request of 50 and 0 reports 50 and 50.
        const int32_t nuevo2 = n.tipo == DESPIECE_PILARES ? (pedido2 != 0 ? pedido2 : pedido1) : 0;
        if (i < 0) {
            aviso_interno(CAMBESC_AVISO_NOMBRE, CIERTO);
        } else if (pedido1 == -1) {
            // the dialog cancelled
        } else if (pedidos) {
            char ruta[VELK_MAX_PATH] = "";
            pil_nombre_fichero_fpl(d->dirBase, d->nombreObra, base, d->obra, ruta);
            const std::string aparte = ruta[0] != '\0' ? aparta(ruta) : "";
            imprplan_resultado_t r = {};
            // Success asks for more than the return value: at least one drawing made, none failed,
            // and the plot file present at the expected path. Because the old file was moved away
            // first, a file found there comes from this run.
            const BOOL bien = imprplan_produce_planos(d->dirBase, d->nombreObra, d->obra, d->numGrupos, d->numPlantas,
                                                      d->numPlantasGrupo, d->titulo, d->nombreGrupo, d->nombrePlanta,
                                                      conTipos ? &tipos : NULL, &t, &perifericos, d->prog, BATCH_NO,
                                                      NULL, d, (uint16_t)i, nombres, d->fncPlanos, &r) == 0 &&
                              r.dibujados > 0 && r.noDibujados == 0 && ruta[0] != '\0' && vdir_existe_fichero(ruta);
            vplan_contorno_t c;
            // The contour serves as a proof that the new file holds a drawing; its values are not
            // used. It is computed only when bien holds, which is why the release below has the
            // same condition.
            const BOOL conDibujo = bien && pln_contorno_dibujo(ruta, &c);
            if (bien) vplan_libera_contorno(&c);
            if (conDibujo) {   // the new drawing stays, the list takes the divisors
                if (!aparte.empty()) vdir_borra_fichero(aparte.c_str());
                int32_t k = -1;   // the drawing's own plot file among those the rebuild wrote
                if (!arr_ExisteCADENA(nombres, ruta, &k)) arr_AnyadirCADENA(nombres, ruta);
                tpl_depura_tipo_plano(&t);
                // The result becomes 1 and the divisors go back to the caller only if the list,
                // with its new divisors, was written.
                if (tpl_graba_tipo_plano(d->obra != NULL ? NULL : d->nombreObra, d->carpetaLista, sufijo, &t)) {
                    if (divisor1 != NULL) *divisor1 = pedido1;
                    if (divisor2 != NULL) *divisor2 = nuevo2;
                    hecho = 1;
                }
            } else {   // the old drawing back, the list as it was
                // The partial file goes first, so that the rename finds the path free.
                if (ruta[0] != '\0') vdir_borra_fichero(ruta);
                if (!aparte.empty()) vdir_renombra(aparte.c_str(), ruta);
                aviso_interno("El dibujo %s no se ha podido dibujar de nuevo: se conserva el anterior", FALSO, base);
            }
        } else {
            aviso_interno("Escala 1/%d fuera de 1 a %d: el dibujo %s no cambia", FALSO, (int)pedido1,
                          CAMBESC_MAX_DIVISOR, base);
        }
    } else {
        aviso_interno("La lista de planos %s no se puede leer (l\xA1nea %d: %s)", FALSO, e.fichero, (int)e.linea,
                      e.motivo);
    }
    // Every path after the list was read, or failed to be read, comes through these releases; a
    // new early return in between would skip them.
    tpl_libera_tipo_plano(&t);
    defplano_libera_planta(&tipos);
    perif_libera_perifericos(&perifericos);
    return hecho;
}

/* ---------------------------------------------------------------- the scale dialog */

static int32_t s_div[2] = {0, 0};   // the dialog's divisors while it runs
// The item callback receives no data of its own, so this flag and s_div are how the dialog
// function, the callback and the closing check share state. They serve one dialog at a time.
static BOOL s_dos = FALSO;          // the plan kind has two

// Spaces around the number are accepted, anything else is not: " 50 " gives 50, while "1/50",
// "50.5", "0" and an empty text give back actual.
int32_t dgcambes_lee_divisor(const char *texto, int32_t actual)
{
    if (texto == NULL) return actual;
    while (*texto == ' ') texto++;
    int32_t v = 0, cifras = 0;
    for (; isdigit((unsigned char)*texto); texto++) {
        // Stopping at four digits keeps the sum at 9999 or less, so it cannot overflow. Leading
        // zeros count as digits: "0050" is 50 but "00100" is refused.
        if (++cifras > 4) return actual;
        v = v * 10 + (*texto - '0');
    }
    while (*texto == ' ') texto++;
    return *texto == '\0' && cifras > 0 && en_rango(v) ? v : actual;
}

// Items 7 and 8 of the dialog show s_div[0] and s_div[1]; the callback and the closing check rely
// on the same offset of 7.
static void muestra_divisor(qdlog dlg, int k)
{
    char t[16];
    snprintf(t, sizeof t, "%d", (int)s_div[k]);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, (int16_t)(7 + k)), t);
}

int16_t dgcambes_cambio(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (id == 7 || (id == 8 && s_dos)) {
        const int k = id - 7;
        // A text that is not a divisor leaves s_div[k] as it was, and the rewrite that follows
        // puts that value back in the field.
        s_div[k] = dgcambes_lee_divisor(dlg_GetTextoItem(it), s_div[k]);
        muestra_divisor(dlg, k);
    }
    return 1;
}

// An acceptance reads the fields once more: one that does not hold a
// divisor keeps the dialog open, showing the kept value.
static int16_t fin_escala(qdlog dlg, int16_t resultado)
{
    // Only an acceptance is checked; any other result closes the dialog at once.
    if (resultado != 1) return 1;
    BOOL bien = CIERTO;
    for (int k = 0; k < (s_dos ? 2 : 1); k++) {
        const char *t = dlg_GetTextoItem(dlg_GetItem(dlg, (int16_t)(7 + k)));
        // Passing -1 as the kept value makes an unreadable text differ from s_div, which holds 1
        // or more. A readable one that s_div has not taken fails as well: with 75 in the field and
        // 50 kept, the field returns to 50 and the dialog stays open.
        if (dgcambes_lee_divisor(t, -1) != s_div[k]) {
            bien = FALSO;
            muestra_divisor(dlg, k);
        }
    }
    return bien ? 1 : 0;
}

// The default serves the wall elevations: the caller has already turned away kinds without a
// divisor.
static uint16_t texto_tipo(int32_t tipo)
{
    switch (tipo) {
    case DESPIECE_PILARES: return 129;
    case PLANO_PLANTA: return 130;
    case PLANO_REPLANTEO: return 334;
    case CARGAS_CIMENTACION: return 857;
    default: return 2207;
    }
}

int16_t dgcambes_pide_escala(int32_t indice, tipo_plano_t *t, int32_t *divisor1, int32_t *divisor2)
{
    if (t == NULL || indice < 0 || indice >= t->numero || (divisor1 == NULL && divisor2 != NULL)) return 0;
    plano_t *p = &t->lista[indice];
    int32_t actual1 = 0, actual2 = 0;
    if (!cambesc_divisores(p, &actual1, &actual2)) return 0;
    const BOOL dos = p->tipo == DESPIECE_PILARES;
    if (divisor1 != NULL && *divisor1 != 0) {   // given: no dialog
        const int32_t d2 = dos ? (divisor2 != NULL && *divisor2 != 0 ? *divisor2 : *divisor1) : 0;
        return cambesc_pon_divisores(p, *divisor1, d2) ? 1 : 0;
    }
    // The outputs start with the entry's present divisors, so they hold those if the dialog is
    // cancelled or cannot be loaded.
    if (divisor1 != NULL) *divisor1 = actual1;
    if (divisor2 != NULL) *divisor2 = actual2;
    qdlog dlg = res_LeeDialogo(ENTORNO_RECURSOS, DGCAMBES_DIALOGO, -2);
    if (dlg == NULL) return 0;
    // An entry with divisors out of range still opens with usable values: 0 and 0 show 100 and
    // 100, while 50 and 0 show 50 and 50.
    s_div[0] = en_rango(actual1) ? actual1 : 100;
    s_div[1] = en_rango(actual2) ? actual2 : s_div[0];
    s_dos = dos;
    // The callback is set on every item, including those that are not fields; it picks out its own
    // by their number.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgcambes_cambio);
    char *tipo = msg_copia_texto_entorno(texto_tipo(p->tipo), 0);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 2), tipo != NULL ? tipo : "");
    if (tipo != NULL) msg_libera_copia(tipo);
    // With a single divisor, item 3 gets a general caption and the items of the second are hidden.
    // Item 8 then stays out of both the callback and the closing check through s_dos.
    if (!dos) {
        char *e = msg_copia_texto_entorno(127, 0);
        const std::string r = std::string(e != NULL ? e : "") + ":";
        if (e != NULL) msg_libera_copia(e);
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 3), r.c_str());
        for (int16_t id : {4, 6, 8}) dlg_OcultaItem(dlg, dlg_GetItem(dlg, id));
    }
    muestra_divisor(dlg, 0);
    if (dos) muestra_divisor(dlg, 1);
    h_MarcoUserItem(dlg_GetItem(dlg, 9), H_MARCO_HUNDIDO, 2);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, fin_escala) == 1 ? 1 : 0;
    // The dialog can be freed before the divisors are stored because the accepted values are in
    // s_div, not read from its fields.
    dlg_LiberaDlog(dlg);
    if (r == 1 && !cambesc_pon_divisores(p, s_div[0], dos ? s_div[1] : 0)) return 0;
    if (r == 1 && divisor1 != NULL) *divisor1 = s_div[0];
    if (r == 1 && divisor2 != NULL) *divisor2 = dos ? s_div[1] : 0;
    return r;
}
