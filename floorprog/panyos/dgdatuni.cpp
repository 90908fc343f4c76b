// dgdatuni.cpp - the data dialog of a one-way panel (see dgdatuni.h); its
// entry from a panel is in dgdatuni_panyo.cpp.
//
// Module state: s_d, the record of the dialog that is open (NULL between
// openings).  Its list of minimum moments is the hollow-core panel
// dialog's (dgdatalv.h).
#define MODULO_FUENTE "dgdatuni (UNIDIR)"

#include "dgdatuni.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bucledlg.h"
#include "dgdatalv.h"
#include "dgmomin.h"
#include "dialogos.h"
#include "recurgen.h"
#include "textuni.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

#define DGDATUNI_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"

// The floor is marked changed through the floor model; its header cannot
// come here with the dialog lists' (both name a lista_t).
void pl_asigna_hayCambios(struct planta_uni_t *pl, int16_t valor);
// The floor type shown in the one-way floor-type dialog (dpa.h).
BOOL dpa_edita_tipo_forjado(int modo, const char *fichero, const char *fichero_destino);
// The name returned belongs to the caller, who frees it with cad_libera.
char *dpa_nombre_fichero_tfo(const char *nombre, BOOL relativo);

// The three option buttons must keep consecutive ids from IT_OPCION0, because the option is worked
// out as id minus IT_OPCION0.
enum {
    IT_FORJADO = 3, IT_ANCHO = 5, IT_ENTRE = 8, IT_CANTO = 11, IT_CAPA = 14, IT_NUMERO = 17, IT_VIGUETAS = 18,
    IT_ENTREGA = 21, IT_DESNIVEL = 24, IT_COEFICIENTE = 27, IT_OPCION0 = 30, IT_OPCION2 = 32, IT_MOMENTOS = 33,
    IT_VER_FORJADO = 34, IT_BOTON_MOMENTOS = 35, IT_AYUDA = 36
};

// The edited values, in the dialog's units: the caller keeps entrega in whole centimetres and the
// coefficient in hundredths, and both are converted on opening and on acceptance. The pointers
// inside entrada remain the caller's and must outlive the dialog.
typedef struct datos_dgdatuni_t {
    dgdatuni_entrada_t entrada;
    momentos_minimos_t mom_panyo;   // the copies the dialog edits
    momentos_minimos_t mom_obra;
    int16_t opcion;
    double entrega;                 // m
    int32_t desnivel;               // cm
    double coeficiente;
} datos_dgdatuni_t;

static datos_dgdatuni_t *s_d = NULL;

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

static void pon(qdlog dlg, int16_t id, const char *formato, double v)
{
    char t[32];
    snprintf(t, sizeof t, formato, v);
    dlg_SetTextoItem(dlg, item(dlg, id), t);
}

static void pon_entero(qdlog dlg, int16_t id, const char *formato, long v)
{
    char t[32];
    snprintf(t, sizeof t, formato, v);
    dlg_SetTextoItem(dlg, item(dlg, id), t);
}

// The number a text begins with, read from at most its first 15 characters.
static double numero(qdlog dlg, int16_t id)
{
    char b[16];
    const char *t = dlg_GetTextoItem(item(dlg, id));
    snprintf(b, sizeof b, "%s", t != NULL ? t : "");
    const double v = strtod(b, NULL);
    // "inf" and "nan" are valid numbers for strtod; both become 0 here, so an infinite value does
    // not end up at the upper limit. An empty text gives 0 as well.
    return std::isfinite(v) ? v : 0.0;
}


/* ---------------------------------------------------------------- the minimum moments */

const char *dgdatuni_celda(int16_t lin, int16_t col) { return dgdatalv_celda(lin, col); }

// The hollow-core module remembers a single pair of records, so this list and one of that dialog
// cannot be in use at the same time.
static void define_momentos(qdlog dlg) { dgdatalv_lista_momentos(dlg, IT_MOMENTOS, &s_d->mom_panyo, &s_d->mom_obra); }

/* ---------------------------------------------------------------- items */

static double acota(double v, double mn, double mx) { return !(v > mn) ? mn : v > mx ? mx : v; }

static void muestra_entrega(qdlog dlg) { pon(dlg, IT_ENTREGA, "%.2f", s_d->entrega); }
static void muestra_desnivel(qdlog dlg) { pon_entero(dlg, IT_DESNIVEL, "%4ld", s_d->desnivel); }
static void muestra_coeficiente(qdlog dlg) { pon(dlg, IT_COEFICIENTE, "%1.3f", s_d->coeficiente); }

static void ver_forjado(void)
{
    const char *nombre = s_d->entrada.forjado;
    // Without a floor type name there is no file to show, and the button does nothing.
    if (nombre == NULL || nombre[0] == '\0') return;
    char *fichero = dpa_nombre_fichero_tfo(nombre, FALSO);
    dpa_edita_tipo_forjado(2, fichero, NULL);
    cad_libera(fichero);
}

int16_t dgdatuni_item(qdlog dlg, qitem it, qevt)
{
    if (s_d == NULL || it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    case IT_ENTREGA:
        // Limited first, then rounded to whole centimetres, so that the figure shown is the one
        // stored: 0.237 becomes 23.7, then 24, and is kept as 0.24.
        s_d->entrega = std::round(acota(numero(dlg, id), 0.0, DGDATUNI_MAX_ENTREGA) * 100.0) / 100.0;
        muestra_entrega(dlg);
        break;
    case IT_DESNIVEL:
        // Decimals are cut towards zero before limiting: "-12.7" gives -12 and "1200" gives 999.
        s_d->desnivel = (int32_t)acota(std::trunc(numero(dlg, id)), -999.0, 999.0);
        muestra_desnivel(dlg);
        break;
    case IT_COEFICIENTE:
        // Kept as typed within 0..1. Rounding to hundredths waits until acceptance, so 0.456 is
        // shown as 0.456 but stored as 46, and the next opening shows 0.460.
        s_d->coeficiente = acota(numero(dlg, id), 0.0, 1.0);
        muestra_coeficiente(dlg);
        break;
    case IT_OPCION0:
    case IT_OPCION0 + 1:
    case IT_OPCION2:
        s_d->opcion = (int16_t)(id - IT_OPCION0);
        dlg_MarcaRadioId(dlg, id);
        break;
    case IT_VER_FORJADO: ver_forjado(); break;
    case IT_BOTON_MOMENTOS:   // on the copies, at panel level, without picking
        dgmomin_dialogo(&s_d->mom_panyo, &s_d->mom_obra, FALSO, CIERTO, CIERTO, NULL, s_d->entrada.planta);
        // The moments' dialog may have altered the check kind, on which the list's title and
        // values depend.
        define_momentos(dlg);
        break;
    case IT_AYUDA: dgdatalv_ayuda(); break;
    default: break;
    }
    return 1;
}

/* ---------------------------------------------------------------- opening and closing */

static void libera_registro(void)
{
    if (s_d == NULL) return;
    // Makes the shared list forget the copies and free its pictures; it has to precede the two
    // releases below.
    dgdatalv_lista_momentos(NULL, 0, NULL, NULL);
    mominpa_libera(&s_d->mom_panyo);
    mominpa_libera(&s_d->mom_obra);
    mem_free(s_d);
    s_d = NULL;
}

// The labels in one column and the values in the next.
static void coloca(qdlog dlg)
{
    // The two arrays are paired by position and must keep the same length, since the count passed
    // is that of the labels. Each label's id is one less than that of its value.
    static const int16_t etiquetas[] = {4, 7, 10, 13, 20, 23, 26};
    static const int16_t valores[] = {IT_ANCHO, IT_ENTRE, IT_CANTO, IT_CAPA, IT_ENTREGA, IT_DESNIVEL, IT_COEFICIENTE};
    dlg_AlineaColumnas(dlg, etiquetas, valores, NULL, (int16_t)(sizeof etiquetas / sizeof etiquetas[0]), 1);
}

qdlog dgdatuni_prepara_dialogo(const dgdatuni_entrada_t *e)
{
    ASERTO_PUNTERO(e);
    // The floor type name and the floor itself may be NULL; everything tested here is read or
    // written without another check.
    if (e == NULL || e->mom_min_panyo == NULL || e->mom_min_obra == NULL || e->parte == NULL ||
        e->entrega_cm == NULL || e->desnivel == NULL || e->coeficiente == NULL)
        return NULL;
    libera_registro();
    s_d = (datos_dgdatuni_t *)mem_calloc(1, sizeof(datos_dgdatuni_t));
    s_d->entrada = *e;
    mominpa_inicializa(&s_d->mom_panyo);
    mominpa_copia(&s_d->mom_panyo, e->mom_min_panyo);
    mominpa_inicializa(&s_d->mom_obra);
    mominpa_copia(&s_d->mom_obra, e->mom_min_obra);
    // The option is the tens digit of parte: 123 / 10 = 12, and 12 % 10 = 2. The cast matters
    // because the field is signed: a stored 213 reads as -43, and without the cast the digit would
    // come out as -4.
    const int opcion = ((uint8_t)*e->parte / 10) % 10;
    // Digits 3 to 9 match no button and open as option 0, which acceptance then writes back.
    s_d->opcion = (int16_t)(opcion <= 2 ? opcion : 0);
    s_d->entrega = *e->entrega_cm / 100.0;
    // Limited on opening too, so an out-of-range stored step is replaced on acceptance even if the
    // user does not touch it.
    s_d->desnivel = *e->desnivel < -999 ? -999 : *e->desnivel > 999 ? 999 : *e->desnivel;
    s_d->coeficiente = acota(*e->coeficiente / 100.0, 0.0, 1.0);
    qdlog dlg = res_LeeDialogo(DGDATUNI_RECURSOS, DGDATUNI_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) {
        libera_registro();
        return NULL;
    }
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgdatuni_item);
    dlg_SetTextoItem(dlg, item(dlg, IT_FORJADO), e->forjado != NULL ? e->forjado : "");
    pon(dlg, IT_ANCHO, "%5.0f", e->ancho_cm);
    pon(dlg, IT_ENTRE, "%5.0f", e->entre_cm);
    pon(dlg, IT_CANTO, "%5.0f", e->canto_cm);
    pon(dlg, IT_CAPA, "%5.0f", e->capa_cm);
    pon_entero(dlg, IT_NUMERO, "%lu", (long)e->numero);
    pon_entero(dlg, IT_VIGUETAS, "%lu", (long)e->viguetas);
    muestra_entrega(dlg);
    muestra_desnivel(dlg);
    muestra_coeficiente(dlg);
    dlg_MarcaRadioId(dlg, (int16_t)(IT_OPCION0 + s_d->opcion));
    define_momentos(dlg);
    coloca(dlg);
    return dlg;
}

void dgdatuni_termina_dialogo(qdlog dlg, BOOL aceptado)
{
    if (dlg != NULL) dlg_LiberaDlog(dlg);
    if (s_d == NULL) return;
    if (aceptado) {
        const dgdatuni_entrada_t &e = s_d->entrada;
        // This is the job's own record, so moments changed at job level reach beyond this panel.
        // As with the panel's record, the old contents are released before the copy is made.
        mominpa_libera(e.mom_min_obra);
        mominpa_copia(e.mom_min_obra, &s_d->mom_obra);
        mominpa_libera(e.mom_min_panyo);
        mominpa_copia(e.mom_min_panyo, &s_d->mom_panyo);
        // Only the tens digit is replaced: 123 with option 1 gives 100 + 10 + 3 = 113. The
        // hundreds and units digits carry other data and must survive. The largest result, 229,
        // still fits in eight bits.
        const uint8_t parte = (uint8_t)*e.parte;
        *e.parte = (int8_t)(uint8_t)((parte / 100) * 100 + s_d->opcion * 10 + parte % 10);
        *e.desnivel = (int16_t)s_d->desnivel;
        *e.entrega_cm = (uint8_t)std::lround(s_d->entrega * 100.0);
        *e.coeficiente = (uint8_t)std::lround(s_d->coeficiente * 100.0);
        if (e.planta != NULL) pl_asigna_hayCambios(e.planta, 1);
    }
    // Runs for acceptance and cancelling alike; after it s_d is NULL and the item handler ignores
    // further calls.
    libera_registro();
}

int16_t dgdatuni_dialogo_entrada(const dgdatuni_entrada_t *entrada)
{
    qdlog dlg = dgdatuni_prepara_dialogo(entrada);
    // Nothing was opened, so there is nothing to close, and the caller sees the same 0 as for a
    // cancelled dialog.
    if (dlg == NULL) return 0;
    const int16_t r = dlg_EjecutaDlog(dlg) == 1 ? 1 : 0;
    dgdatuni_termina_dialogo(dlg, r != 0);
    return r;
}
