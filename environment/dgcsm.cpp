// dgcsm.cpp - the annotation dialogs.
#define MODULO_FUENTE "dgcsm (ENTORNO)"
#include "dgcsm.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "ayuda.h"
#include "bibdet.h"
#include "bucledlg.h"
#include "csmserv.h"
#include "dialogos.h"
#include "dlgevt.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "herram.h"
#include "herrplan.h"
#include "mui.h"
#include "popupitm.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vplan.h"

// Runs the modal dialogs that edit annotation values: pen, text, dimension, placed detail and the
// default style. Each loads its resource, fills the items, runs, and writes the result to the
// caller's variables; all but the line and arc dialogs add a closing check that can keep them
// open. The item and closing functions receive little more than the dialog, so the values under
// edit sit in static structs and a dialog cannot be nested in itself. The defaults dialog works on
// a copy of the style, reached through the csm_servicios table, and assigns it only when accepted.
#define ANCHO_NOMBRE 25   // names this long or longer are shown cut with "..."

/* ---------------------------------------------------------------- dimension units */

static const int16_t s_unidades[6] = {0, 0, 0, 1, 1, 2};
// Read side by side with s_unidades: entry 1 is unit 0 with 2 decimals, entry 4 is unit 1 with 1
// decimal. The index is also the selection in the units popups, so the order of both tables has to
// match their items.
static const int16_t s_decimales[6] = {1, 2, 3, 0, 1, 0};

int16_t dgcsm_EntradaUnidades(int16_t unidades, int16_t decimales)
{
    for (int16_t i = 0; i < 6; i++)
        if (s_unidades[i] == unidades && s_decimales[i] == decimales) return i;
    // A pair outside the table, such as unit 2 with 1 decimal. The dialogs then show entry 0.
    return -1;
}

BOOL dgcsm_UnidadesEntrada(int16_t entrada, int16_t *unidades, int16_t *decimales)
{
    // The outputs stay untouched on failure. fin_cota and item_defecto pass a popup selection
    // straight in and count on keeping their present units when it is negative.
    if (entrada < 0 || entrada >= 6) return FALSO;
    *unidades = s_unidades[entrada];
    *decimales = s_decimales[entrada];
    return CIERTO;
}

double dgcsm_ConvierteUnidades(double x, int16_t unidades, int16_t inversa)
{
    // Lengths are multiplied for display and divided when inversa is set: 1.25 in unit 1 shows as
    // 125, and 125 comes back as 1.25. Units other than 1 and 2 use the factor 1.
    const double f = unidades == 1 ? 100.0 : unidades == 2 ? 1000.0 : 1.0;
    return inversa ? x / f : x * f;
}

char *dgcsm_TextoCota(double longitud, int16_t unidades, int16_t decimales)
{
    char formato[16];
    // The format is built first: 2 decimals give "%.2lf". Holding the count within 0 to 9 keeps it
    // to one digit, so it fits the buffer. The returned string is new and the caller frees it.
    snprintf(formato, sizeof formato, "%%.%dlf", decimales < 0 ? 0 : decimales > 9 ? 9 : decimales);
    return cad_formato(formato, dgcsm_ConvierteUnidades(longitud, unidades, 0));
}

/* ---------------------------------------------------------------- common pieces */

static dlg_func_t s_funcPrueba = NULL;
void dgcsm_PonFuncionDialogo(dlg_func_t func) { s_funcPrueba = func; }

static qdlog carga(int16_t id)
{
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, id, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(q != NULL, "(dgcsm) != NULL");
    // A registered function replaces the one the resource brought. This happens at loading, so
    // crea_vista_detalle later wraps whichever is in force.
    if (q != NULL && s_funcPrueba != NULL) dlg_SetFuncDlog(q, s_funcPrueba);
    return q;
}

static void pon_todos(qdlog q, dlg_func_item_t f)
{
    for (qitem it = q->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, f);
}

// For dialogs whose items need no work while they run; their values are read once at the end.
static int16_t sin_accion(qdlog, qitem, qevt) { return 1; }

static void libera(char *c)
{
    if (c != NULL) cad_libera(c);
}

static int16_t seleccion(qdlog q, int16_t id, int16_t valor)
{
    // A negative selection means that nothing is chosen; the caller's present value then stands,
    // so no -1 ends up as a pen or a size.
    const int16_t s = pop_GetSeleccion(q, id);
    return s < 0 ? valor : s;
}

// Shows a name in an item, cut to "..." form when it is long.
static void muestra_nombre(qdlog q, int16_t id, const char *nombre)
{
    qitem it = dlg_GetItem(q, id);
    if (it == NULL) return;
    // A name of 24 characters is shown whole, one of 25 goes through cad_abrevia. The item may
    // thus hold a cut name, so the full one has to be kept elsewhere and not read back from it.
    if (nombre != NULL && strlen(nombre) >= ANCHO_NOMBRE) {
        char *c = cad_abrevia(nombre, ANCHO_NOMBRE, FALSO);
        dlg_SetTextoItem(q, it, c);
        libera(c);
    } else {
        dlg_SetTextoItem(q, it, nombre != NULL ? nombre : "");
    }
}

// Reads an item's text as a number; FALSO when it is not one.
static BOOL lee_numero(const char *texto, double *valor)
{
    if (texto == NULL) return FALSO;
    char *fin = NULL;
    // strtod leaves fin after the last character it used: "12.5  " is taken once the trailing
    // blanks are skipped, "12x" stops at the x and is refused. *valor is written only on success.
    const double v = strtod(texto, &fin);
    while (fin != NULL && *fin == ' ') fin++;
    if (fin == texto || fin == NULL || *fin != '\0') return FALSO;
    *valor = v;
    return CIERTO;
}

/* ---------------------------------------------------------------- line and arc */

static int16_t s_pluma = 0;

static void dlog_pluma(int16_t id, int16_t *pluma)
{
    ASERTO_TEXTO(pluma != NULL, "valorPlumaInicial");
    if (pluma == NULL) return;
    qdlog q = carga(id);
    if (q == NULL) return;
    pon_todos(q, sin_accion);
    s_pluma = *pluma;
    pop_SetSeleccion(q, 2, s_pluma);
    // Any result of 0 or less is a cancel and puts back the pen the caller gave.
    if (dlg_EjecutaDlog(q) > 0) s_pluma = seleccion(q, 2, s_pluma);
    else s_pluma = *pluma;
    dlg_LiberaDlog(q);
    *pluma = s_pluma;
}

void dgcsm_DlogLinea(int16_t *pluma) { dlog_pluma(DGCSM_DLG_LINEA, pluma); }
void dgcsm_DlogArco(int16_t *pluma) { dlog_pluma(DGCSM_DLG_ARCO, pluma); }

/* ---------------------------------------------------------------- text */

static int16_t fin_texto(qdlog q, int16_t resultado)
{
    // Closing functions return 1 to let the dialog end and 0 to keep it open. A cancel skips the
    // checks, so that a wrong entry does not hold the user in the dialog.
    if (resultado <= 0) return 1;
    const char *t = dlg_TextoItemId(q, 4);
    const char *c = t != NULL ? t : "";
    while (*c == ' ' || *c == '\t') c++;
    // Blanks and tabs alone count as no text. They are skipped only for this test; the text stored
    // later keeps its leading blanks.
    if (*c == '\0') {
        di_DlogInfoEntorno("#1672#");
        return 0;
    }
    return 1;
}

void dgcsm_DlogTexto(int16_t *pluma, int16_t *tamanyo, char **texto)
{
    ASERTO_TEXTO(pluma != NULL && tamanyo != NULL && texto != NULL, "valorPlumaInicial && valorTamanyoInicial");
    if (pluma == NULL || tamanyo == NULL || texto == NULL) return;
    qdlog q = carga(DGCSM_DLG_TEXTO);
    if (q == NULL) return;
    pon_todos(q, sin_accion);
    pop_SetSeleccion(q, 2, *pluma);
    pop_SetSeleccion(q, 3, *tamanyo);
    dlg_SetTextoItem(q, dlg_GetItem(q, 4), *texto != NULL ? *texto : "");
    if (dlg_EjecutaDlogFunc(q, fin_texto) > 0) {
        *pluma = seleccion(q, 2, *pluma);
        *tamanyo = seleccion(q, 3, *tamanyo);
        const char *t = dlg_TextoItemId(q, 4);
        libera(*texto);
        *texto = cad_duplica(t != NULL ? t : "");
    } else {
        // Copied before the old string is freed, since it is the source. After a cancel the caller
        // therefore holds a new string as well, and a pointer kept to the old one is no longer
        // valid.
        char *copia = cad_duplica(*texto != NULL ? *texto : "");
        libera(*texto);
        *texto = copia;
    }
    dlg_LiberaDlog(q);
}

/* ---------------------------------------------------------------- dimension */

static struct {
    // The text first shown, kept to tell a number left alone from one typed in.
    char *textoInicial;
    int16_t unidadesIniciales, decimalesIniciales;
    // The units and decimals that fin_cota accepted. dgcsm_DlogCota takes them from here and not
    // from the popup, because the check may change the decimals.
    int16_t unidades, decimales;
} s_cota;

static int16_t fin_cota(qdlog q, int16_t resultado)
{
    if (resultado <= 0) return 1;
    // Starts from the units in force, which stay when the popup has no valid selection.
    int16_t u = s_cota.unidades, d = s_cota.decimales;
    dgcsm_UnidadesEntrada(pop_GetSeleccion(q, 5), &u, &d);
    qitem it = dlg_GetItem(q, 4);
    const char *t = dlg_TextoItemId(q, 4);
    double v = 0.0, vInicial = 0.0;
    if (lee_numero(t, &v) && lee_numero(s_cota.textoInicial, &vInicial) && v == vInicial) {
        // The number was left alone: write it anew in the units chosen now.
        const double metros = dgcsm_ConvierteUnidades(v, s_cota.unidadesIniciales, 1);
        // With 1.25 shown in unit 0, choosing unit 1 with 0 decimals turns the text into "125". A
        // number that was changed is not converted: it is taken as typed in the units chosen now.
        char *nuevo = dgcsm_TextoCota(metros, u, d);
        dlg_SetTextoItem(q, it, nuevo);
        libera(nuevo);
        t = dlg_TextoItemId(q, 4);
    }
    const csm_servicios_t *sv = csm_servicios();
    // Without the service every text is accepted. 0 keeps the dialog open, and 2 takes the
    // decimals from the text itself in place of those of the popup.
    const int16_t r = sv->valida_valor_cota != NULL ? sv->valida_valor_cota(t != NULL ? t : "", u, d) : 1;
    if (r == 0) return 0;
    if (r == 2 && sv->decimales_cadena != NULL) d = sv->decimales_cadena(t);
    s_cota.unidades = u;
    s_cota.decimales = d;
    return 1;
}

void dgcsm_DlogCota(int16_t *pluma, int16_t *tamanyo, double **valorTexto, double longitud, int16_t *decimales,
                    int16_t *unidades, int16_t *tipoCota)
{
    ASERTO_TEXTO(pluma && tamanyo && valorTexto && decimales && unidades && tipoCota,
                 "valorPlumaInicial && valorTamanyoInicial && valorLongitudInicial && valorDecimalesIniciales && "
                 "valorUnidadesIniciales && valorTipoCotaInicial");
    if (!(pluma && tamanyo && valorTexto && decimales && unidades && tipoCota)) return;
    qdlog q = carga(DGCSM_DLG_COTA);
    if (q == NULL) return;
    pon_todos(q, sin_accion);
    // A value already held in *valorTexto goes before longitud.
    const double mostrada = *valorTexto != NULL ? **valorTexto : longitud;
    s_cota.textoInicial = dgcsm_TextoCota(mostrada, *unidades, *decimales);
    s_cota.unidadesIniciales = s_cota.unidades = *unidades;
    s_cota.decimalesIniciales = s_cota.decimales = *decimales;
    pop_SetSeleccion(q, 2, *pluma);
    pop_SetSeleccion(q, 3, *tamanyo);
    dlg_SetTextoItem(q, dlg_GetItem(q, 4), s_cota.textoInicial);
    const int16_t entrada = dgcsm_EntradaUnidades(*unidades, *decimales);
    pop_SetSeleccion(q, 5, entrada < 0 ? 0 : entrada);
    pop_SetSeleccion(q, 6, *tipoCota);
    if (dlg_EjecutaDlogFunc(q, fin_cota) > 0) {
        *pluma = seleccion(q, 2, *pluma);
        *tamanyo = seleccion(q, 3, *tamanyo);
        *tipoCota = seleccion(q, 6, *tipoCota);
        *unidades = s_cota.unidades;
        *decimales = s_cota.decimales;
        const char *t = dlg_TextoItemId(q, 4);
        double v = 0.0;
        // The test compares texts, so opening and accepting the dialog without a change does not
        // turn the measured length into a fixed value. A text rewritten by fin_cota in other units
        // does count as different.
        if (t != NULL && cad_cadenas_compara(t, s_cota.textoInicial) != 0 && lee_numero(t, &v)) {
            // Allocated only when the first value is stored, and left to the caller; a later one
            // overwrites it in place.
            if (*valorTexto == NULL) *valorTexto = static_cast<double *>(malloc(sizeof(double)));
            // *unidades already holds the accepted unit, which the division needs: "125" in unit 1
            // is stored as 1.25.
            if (*valorTexto != NULL) **valorTexto = dgcsm_ConvierteUnidades(v, *unidades, 1);
        }
    }
    libera(s_cota.textoInicial);
    s_cota.textoInicial = NULL;
    dlg_LiberaDlog(q);
}

/* ---------------------------------------------------------------- detail */

static struct {
    // The working name, in full. The chooser replaces it while the dialog runs; the caller's own
    // string changes only at the end.
    char *nombre;
    // Put back into the item when a typed scale is refused, and also the scale returned after a
    // cancel.
    char *escalaInicial;
    double x1, y1, x2, y2;
} s_detalle;

static BOOL existe_fichero(const char *ruta)
{
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    // A file counts as existing only when it can be opened for reading.
    if (f == NULL) return FALSO;
    fclose(f);
    return CIERTO;
}

static int16_t item_detalle(qdlog q, qitem it, qevt e)
{
    (void)e;
    // Item 2 shows the name and also opens the chooser.
    if (it->id == 2) {
        if (dgcsm_EligeDetalle(&s_detalle.nombre)) muestra_nombre(q, 2, s_detalle.nombre);
    }
    return 1;
}


// Whether the detail placed from (x1, y1) towards (x2, y2) at 1:escala
// leaves the working range; FALSO when the annotation services cannot tell.
static BOOL fuera_de_rango(const char *nombre, uint16_t escala, double x1, double y1, double x2, double y2)
{
    const csm_servicios_t *sv = csm_servicios();
    // The service takes a direction of length 1: from (0, 0) to (3, 4) l is 5 and the direction
    // (0.6, 0.8). Two equal points have no direction, and the test written as !(l > 0.0) stops
    // them before the division, along with a NaN.
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (sv->detalle_fuera_de_rango == NULL || !(l > 0.0)) return FALSO;
    return sv->detalle_fuera_de_rango(nombre, escala, (x2 - x1) / l, (y2 - y1) / l, x1, y1) ? CIERTO : FALSO;
}
static int16_t fin_detalle(qdlog q, int16_t resultado)
{
    if (resultado <= 0) return 1;
    double v = 0.0;
    // Whole numbers from 1 to DGCSM_ESCALA_MAX pass; "2.5" differs from its floor and is refused.
    // The casts of v and of the final text to uint16_t rely on this check.
    if (!lee_numero(dlg_TextoItemId(q, 4), &v) || v < 1.0 || v > DGCSM_ESCALA_MAX || v != floor(v)) {
        di_DlogInfoEntorno("#1698#", DGCSM_ESCALA_MAX);
        dlg_SetTextoItem(q, dlg_GetItem(q, 4), s_detalle.escalaInicial);
        return 0;
    }
    char ruta[VELK_MAX_PATH];
    // The path is built anew at each try, as the chooser may have changed the name since the last
    // one.
    vplan_nombre_detalle(s_detalle.nombre != NULL ? s_detalle.nombre : "", ruta);
    if (!existe_fichero(ruta)) return 0;
    if (fuera_de_rango(s_detalle.nombre, static_cast<uint16_t>(v), s_detalle.x1, s_detalle.y1, s_detalle.x2,
                       s_detalle.y2)) {
        di_DlogInfoEntorno("#1895#");
        return 0;
    }
    return 1;
}

// A leading '/' unless it has one of either slash, and upper case.
static char *normaliza_detalle(const char *nombre)
{
    // Both branches give a new string, so the caller frees it in either case: "abc" becomes
    // "/ABC", while "/abc" only changes to upper case.
    char *n = nombre[0] == '/' || nombre[0] == '\\' ? cad_duplica(nombre) : cad_formato("/%s", nombre);
    cad_a_mayusculas(n);
    return n;
}

void dgcsm_DlogDetalle(char **nombre, uint16_t *divEscala, double x1, double y1, double x2, double y2)
{
    ASERTO_TEXTO(nombre != NULL && divEscala != NULL, "valorNombreFplInicial && valorDivEscalaInicial");
    if (nombre == NULL || divEscala == NULL) return;
    qdlog q = carga(DGCSM_DLG_DETALLE);
    if (q == NULL) return;
    pon_todos(q, item_detalle);
    s_detalle.nombre = cad_duplica(*nombre != NULL ? *nombre : "");
    s_detalle.escalaInicial = cad_formato("%hu", *divEscala);
    s_detalle.x1 = x1, s_detalle.y1 = y1, s_detalle.x2 = x2, s_detalle.y2 = y2;
    muestra_nombre(q, 2, s_detalle.nombre);
    dlg_SetTextoItem(q, dlg_GetItem(q, 4), s_detalle.escalaInicial);
    // The values for a cancel. They too pass through the normalising below, so a caller's "abc"
    // comes back as "/ABC" even then.
    const char *nombreFinal = *nombre != NULL ? *nombre : "";
    const char *escalaFinal = s_detalle.escalaInicial;
    if (dlg_EjecutaDlogFunc(q, fin_detalle) > 0) {
        nombreFinal = s_detalle.nombre;
        escalaFinal = dlg_TextoItemId(q, 4);
    }
    // Made before *nombre is freed, because after a cancel nombreFinal points into that string.
    char *n = normaliza_detalle(nombreFinal);
    *divEscala = static_cast<uint16_t>(atoi(escalaFinal != NULL ? escalaFinal : "1"));
    libera(*nombre);
    *nombre = n;
    // Freed only now, since nombreFinal and escalaFinal may have pointed to these two strings.
    libera(s_detalle.nombre);
    libera(s_detalle.escalaInicial);
    s_detalle.nombre = s_detalle.escalaInicial = NULL;
    dlg_LiberaDlog(q);
}

/* ---------------------------------------------------------------- the detail chooser */

static dgcsm_elige_biblioteca_t s_eligeBiblioteca = NULL;

void dgcsm_PonEligeBiblioteca(dgcsm_elige_biblioteca_t elige) { s_eligeBiblioteca = elige; }

int16_t dgcsm_EligeDetalle(char **nombre)
{
    ASERTO_PUNTERO(nombre);
    ASERTO_TEXTO(nombre != NULL && *nombre != NULL, "(*nombre) != NULL");
    ASERTO_TEXTO(nombre != NULL && *nombre != NULL && strlen(*nombre) < VELK_MAX_PATH, "strlen(*nombre) < _MAX_PATH");
    // The length is tested because the name has to fit whole in the buffer below. Each return of 0
    // leaves *nombre as it was; 1 means that it was replaced by a new string, so that the callers
    // redraw only then.
    if (nombre == NULL || *nombre == NULL || strlen(*nombre) >= VELK_MAX_PATH) return 0;
    char buffer[VELK_MAX_PATH];
    // The chooser gets the present name in the buffer it writes to, so a choice left unchanged can
    // be told by comparing afterwards.
    snprintf(buffer, sizeof buffer, "%s", *nombre);
    if (s_eligeBiblioteca == NULL) {
        di_DlogInfo("%s", "Opci\xA2n no disponible en esta versi\xA2n");
        return 0;
    }
    if (!s_eligeBiblioteca(buffer)) return 0;
    // Closes the buffer whatever the chooser wrote, so that the comparison and the copy below end
    // inside it.
    buffer[sizeof buffer - 1] = '\0';
    if (cad_cadenas_compara(buffer, *nombre) == 0) return 0;
    // A name that would leave the detail folder is not taken.
    const csm_servicios_t *sv = csm_servicios();
    if (sv->nombre_detalle_valido != NULL) {
        // Only the check uses the normalised form. *nombre gets the name as it was chosen, and
        // dgcsm_DlogDetalle normalises it when it ends.
        char *n = normaliza_detalle(buffer);
        const BOOL valido = sv->nombre_detalle_valido(n);
        libera(n);
        if (!valido) return 0;
    }
    libera(*nombre);
    *nombre = cad_duplica(buffer);
    return 1;
}

/* ---------------------------------------------------------------- the defaults dialog */

// Items of dialog 189.
enum {
    // The code calculates with these numbers: the five options follow DEF_OPCION0 and the kinds
    // follow DEF_TIPO0 without gaps, so item 26 is kind 2. Items 7 to 23 are the block that
    // muestra_tipo hides as a whole.
    DEF_OPCION0 = 2, DEF_PLUMA_ETQ = 7, DEF_TAM_ETQ = 8, DEF_PLUMA = 9, DEF_TAM = 10, DEF_UNIDADES = 14,
    DEF_ELIGE = 16, DEF_NOMBRE = 17, DEF_VISTA = 18, DEF_ESCALA_ETQ = 19, DEF_ESCALA = 20, DEF_LINEAS = 21,
    DEF_TIPO_COTA = 22, DEF_TIPO_COTA_ETQ = 23, DEF_TIPO0 = 24
};

static struct {
    // The caller's; it is asked which kinds are available and changes only on acceptance.
    cosmetica_t *cosmetica;
    // The style under edit. It has its own current kind, to which the reading and writing of
    // values below apply.
    csm_defecto_t *copia;
    int16_t tipo, opcion;
    // The values of the current kind only, exchanged with the copy whenever the kind changes.
    int16_t pluma, lineas, tamanyo, unidades, decimales, tipoCota;
    char *detalle;
    uint16_t escala;
} s_def;

static BOOL disponible(int16_t tipo)
{
    const csm_servicios_t *sv = csm_servicios();
    // Option 0 offers every kind. The other options offer a kind only when the service reports
    // entities of it, so without that service they offer none.
    return s_def.opcion == 0 || (sv->hay_entidades_tipo != NULL && sv->hay_entidades_tipo(tipo, s_def.cosmetica))
               ? CIERTO
               : FALSO;
}

static void lee_valores(void)
{
    // The name received from the service is owned here, so the previous one is freed before the
    // next is read. Without the service the other fields keep their values.
    libera(s_def.detalle);
    s_def.detalle = NULL;
    if (csm_servicios()->estilo_defecto == NULL) return;
    csm_servicios()->estilo_defecto(s_def.copia, &s_def.pluma, &s_def.lineas, &s_def.tamanyo, &s_def.unidades,
                            &s_def.decimales, &s_def.detalle, &s_def.escala, &s_def.tipoCota);
}

static void escribe_valores(void)
{
    if (csm_servicios()->pon_estilo_defecto == NULL) return;
    csm_servicios()->pon_estilo_defecto(s_def.copia, s_def.pluma, s_def.lineas, s_def.tamanyo, s_def.unidades, s_def.decimales,
                            s_def.detalle, s_def.escala, s_def.tipoCota);
}

static void muestra(qdlog q, int id, BOOL mostrar)
{
    qitem it = dlg_GetItem(q, static_cast<int16_t>(id));
    // A missing item is passed over, so the loops over ranges of numbers need no test of their
    // own.
    if (it == NULL) return;
    if (mostrar) dlg_MuestraItem(q, it);
    else dlg_OcultaItem(q, it);
}

/* The detail preview: a plan view of the chosen detail's plot file. */

static mui_t *s_vistaDetalle = NULL;
static dlg_func_t s_funcDlogDefecto = NULL;   // the dialog function the plan view's one passes events on to

static BOOL ruta_detalle(char *ruta)
{
    if (s_def.detalle == NULL || s_def.detalle[0] == '\0') return FALSO;
    vplan_nombre_detalle(s_def.detalle, ruta);
    return CIERTO;
}

static int16_t limites_detalle(mui_t *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    char ruta[VELK_MAX_PATH];
    // 0 without a name; the limits are not written then.
    return ruta_detalle(ruta) ? herr_LimitesPlano(ruta, xmin, ymin, xmax, ymax) : static_cast<int16_t>(0);
}

static void dibuja_detalle(mui_t *ui)
{
    char ruta[VELK_MAX_PATH];
    if (ruta_detalle(ruta) && existe_fichero(ruta)) {
        // The area passed on is the window now in view and not the limits of the whole plan, so
        // the drawing follows a zoom.
        const rect_metros_t &v = ui->t->actual;
        herr_DibujaPlanoEnVista(ui, ruta, v.left, v.bottom, v.right, v.top, NULL);
    }
}

// The plan view follows the pointer for its zoom window; the events then go
// on to the dialog's own function.
static int16_t evento_defecto(qdlog q, qevt e)
{
    // The view's answer is not used; the dialog's own function decides the result, or 1 when there
    // is none.
    mui_EventoDialogo(q, e);
    return s_funcDlogDefecto != NULL ? s_funcDlogDefecto(q, e) : static_cast<int16_t>(1);
}

static void crea_vista_detalle(qdlog q)
{
    qitem it = dlg_GetItem(q, DEF_VISTA);
    // Without a user item in this place there is no preview: s_vistaDetalle stays NULL and the
    // dialog runs on, as its users test for that.
    if (it == NULL || it->tipo != _UserItem) return;
    // Saved before evento_defecto is installed below. Saved afterwards it would be evento_defecto
    // itself, which would then call itself without end.
    s_funcDlogDefecto = q->func;
    s_vistaDetalle = mui_CreaUserItem(q, it, dibuja_detalle, limites_detalle, NULL, 1, NULL, NULL);
    if (s_vistaDetalle == NULL) return;
    mui_UserItemPlano(q, it);
    it->datos = reinterpret_cast<void *>(mui_FuncDibujo);
    dlg_SetFuncDlog(q, evento_defecto);
}

static void libera_vista_detalle(qdlog q)
{
    if (s_vistaDetalle != NULL) mui_LiberaUserItem(dlg_GetItem(q, DEF_VISTA));
    s_vistaDetalle = NULL;
    s_funcDlogDefecto = NULL;
}

static void muestra_campos_detalle(qdlog q)
{
    const BOOL conNombre = s_def.detalle != NULL && s_def.detalle[0] != '\0';
    for (int id : {15, 17, 18, 19, 20}) muestra(q, id, conNombre);   // label, name, preview, scale
    // The choose button and the name with its preview take turns: one is hidden when the other
    // shows. With a name present, a click on the name opens the chooser in place of the button.
    muestra(q, DEF_ELIGE, !conNombre);
    if (!conNombre) return;
    muestra_nombre(q, DEF_NOMBRE, s_def.detalle);
    // Room for the largest uint16_t, 65535, and the closing zero.
    char t[8];
    snprintf(t, sizeof t, "%hu", s_def.escala);
    dlg_SetTextoItem(q, dlg_GetItem(q, DEF_ESCALA), t);
    // The view is fitted to the new plan before it is redrawn, and an item that is hidden is not
    // redrawn.
    if (s_vistaDetalle != NULL && mui_EncuadraVista(s_vistaDetalle) && dlg_ItemVisible(s_vistaDetalle->qitem))
        dlg_RedibujaItem(q, s_vistaDetalle->qitem);
}

// A kind button: its image inside a raised frame, sunken for the current
// kind when that kind is available.  The item is the image grown by the
// frame on every side.
static void dibuja_boton_tipo(qdlog, qitem it)
{
    if (it == NULL) return;
    const int16_t t = static_cast<int16_t>(it->id - DEF_TIPO0);
    bmc_DibujaImagenEnMarco(it, DGCSM_GROSOR_MARCO, t == s_def.tipo && disponible(t));
}

// The kind buttons become image buttons of the annotation menu's images.
static void pon_botones_tipo(qdlog q, dlg_func_item_t f)
{
    for (int16_t t = 0; t < CSM_NUM_TIPOS; t++) {
        qitem it = dlg_GetItem(q, static_cast<int16_t>(DEF_TIPO0 + t));
        // Items that are not user items stay ordinary buttons; item_defecto handles both forms.
        if (it == NULL || it->tipo != _UserItem) continue;
        h_BotonImagen(q, it, DGCSM_MMN_ANOTACIONES, f, 0);
        it->datos = reinterpret_cast<void *>(dibuja_boton_tipo);
        bmc_AjustaItemConMarco(it, DGCSM_GROSOR_MARCO);
    }
}

// The kind buttons: enabled when available (with the image of the kind,
// else its disabled image five further on), the current one marked.
static void muestra_botones_tipo(qdlog q)
{
    for (int16_t t = 0; t < CSM_NUM_TIPOS; t++) {
        qitem it = dlg_GetItem(q, static_cast<int16_t>(DEF_TIPO0 + t));
        if (it == NULL) continue;
        const BOOL d = disponible(t);
        if (bmc_ImagenDeItem(it) != NULL) {
            bmc_ImagenItem(q, it, static_cast<int16_t>(d ? t : t + DGCSM_IMAGEN_DESHABILITADA));
            bmc_AjustaItemConMarco(it, DGCSM_GROSOR_MARCO);
        }
        dlg_HabilitaItem(it, d);
        // A change of option can make the current kind unavailable. Its button then loses the
        // mark, though s_def.tipo stays, and fin_defecto refuses to accept until an available kind
        // or option is chosen.
        dlg_MarcaItem(it, d && t == s_def.tipo);
        dlg_RedibujaItem(q, it);
    }
    for (int16_t o = 0; o < 5; o++) {
        qitem it = dlg_GetItem(q, static_cast<int16_t>(DEF_OPCION0 + o));
        if (it != NULL) dlg_MarcaItem(it, o == s_def.opcion);
    }
}

// An option button in its colour: the current option's in one, the others
// in another.
static void colorea_opcion(qdlog q, int16_t opcion)
{
    qitem it = dlg_GetItem(q, static_cast<int16_t>(DEF_OPCION0 + opcion));
    if (it == NULL) return;
    // The colour is kept in the item and used when dibuja_defecto draws the bar, so each of the
    // five options has to pass through here before the first drawing.
    it->color = opcion == s_def.opcion ? DGCSM_COLOR_OPCION_ACTUAL : DGCSM_COLOR_OPCION;
    dlg_RedibujaItem(q, it);
}

// Whenever the dialog is drawn each option button shows its colour in a bar
// under it (a push button's own face keeps the system's colours).
static void dibuja_defecto(qdlog q)
{
    for (int16_t o = 0; o < 5; o++) {
        qitem it = dlg_GetItem(q, static_cast<int16_t>(DEF_OPCION0 + o));
        if (it == NULL || !dlg_ItemVisible(it)) continue;
        const rect16_t barra = {it->ritem.left, static_cast<int16_t>(it->ritem.bottom + DGCSM_SEPARACION_BARRA),
                                it->ritem.right,
                                static_cast<int16_t>(it->ritem.bottom + DGCSM_SEPARACION_BARRA + DGCSM_ALTO_BARRA)};
        dlg_RellenaRect(&barra, it->color);
    }
}

static void muestra_tipo(qdlog q)
{
    // Everything is hidden first and then shown kind by kind, so nothing of the previous kind
    // remains, and an unavailable kind shows no fields.
    dlg_MuestraItems(q, 7, 23, FALSO);
    if (disponible(s_def.tipo)) {
        switch (s_def.tipo) {
        case CSM_ACOTACION:
            // A dimension is the one kind that takes items 11 to 14; the others name the few they
            // use.
            for (int16_t id = 7; id <= 14; id++) muestra(q, id, CIERTO);
            muestra(q, DEF_TIPO_COTA, CIERTO);
            muestra(q, DEF_TIPO_COTA_ETQ, CIERTO);
            break;
        case CSM_LINEA:
            muestra(q, DEF_PLUMA_ETQ, CIERTO);
            muestra(q, DEF_PLUMA, CIERTO);
            muestra(q, DEF_LINEAS, CIERTO);
            dlg_MarcaItem(dlg_GetItem(q, DEF_LINEAS), s_def.lineas ? CIERTO : FALSO);
            break;
        case CSM_TEXTO_PUNTO:
            for (int id : {(int)DEF_PLUMA_ETQ, (int)DEF_TAM_ETQ, (int)DEF_PLUMA, (int)DEF_TAM}) muestra(q, id, CIERTO);
            break;
        case CSM_DETALLE: muestra_campos_detalle(q); break;
        case CSM_ARCO:
            muestra(q, DEF_PLUMA_ETQ, CIERTO);
            muestra(q, DEF_PLUMA, CIERTO);
            break;
        default: break;
        }
    }
    // Set whether or not the popups are visible, so that they agree with s_def when a later kind
    // shows them.
    pop_SetSeleccion(q, DEF_PLUMA, s_def.pluma);
    pop_SetSeleccion(q, DEF_TAM, s_def.tamanyo);
    pop_SetSeleccion(q, DEF_TIPO_COTA, s_def.tipoCota);
    const int16_t e = dgcsm_EntradaUnidades(s_def.unidades, s_def.decimales);
    pop_SetSeleccion(q, DEF_UNIDADES, e < 0 ? 0 : e);
    muestra_botones_tipo(q);
    dlg_Redibuja(q, 0);
}

static int16_t item_defecto(qdlog q, qitem it, qevt e)
{
    const int16_t id = it->id;
    if (e == NULL || e->tipo != _EVT_MOUSE || e->boton != '0') hlp_CierraVentanaAyuda();   // an action, not a hover
    if (id >= DEF_OPCION0 && id < DEF_OPCION0 + 5) {
        // s_def.opcion has to change before the two calls, since colorea_opcion compares with it:
        // the old button then gets the ordinary colour and the new one the current colour. The
        // copy learns of the option only at a change of kind or on acceptance.
        const int16_t antes = s_def.opcion;
        s_def.opcion = static_cast<int16_t>(id - DEF_OPCION0);
        colorea_opcion(q, antes);
        colorea_opcion(q, s_def.opcion);
        muestra_tipo(q);
    } else if (id == DEF_PLUMA || id == DEF_TAM || id == DEF_TIPO_COTA) {
        const int16_t s = pop_GetSeleccion(q, id);
        // The inner choice picks the field that receives the value; a negative selection changes
        // none.
        if (s >= 0) (id == DEF_PLUMA ? s_def.pluma : id == DEF_TAM ? s_def.tamanyo : s_def.tipoCota) = s;
    } else if (id == DEF_UNIDADES) {
        dgcsm_UnidadesEntrada(pop_GetSeleccion(q, id), &s_def.unidades, &s_def.decimales);
    } else if (id == DEF_VISTA) {
        return s_vistaDetalle != NULL ? mui_FuncItem(q, it, e) : static_cast<int16_t>(1);
    } else if (id == DEF_LINEAS) {
        s_def.lineas = dlg_ItemMarcado(it) ? 1 : 0;
    } else if ((id == DEF_ELIGE || id == DEF_NOMBRE) && (id == DEF_ELIGE || evt_EsClic(e))) {
        // The button opens the chooser on whatever event reaches it, the name only on a click, so
        // that the pointer passing over it does not. dgcsm_EligeDetalle turns away a NULL name,
        // hence the string made first.
        if (s_def.detalle == NULL) s_def.detalle = cad_duplica("");
        if (dgcsm_EligeDetalle(&s_def.detalle)) muestra_campos_detalle(q);
    } else if (id == DEF_ESCALA) {
        double v = 0.0;
        // When the entry is not accepted the former scale stays. The item is rewritten from
        // s_def.escala in both cases, so it shows what is really stored, with a fraction cut off
        // by the cast.
        if (h_LeeValorItem(it, 1.0, DGCSM_ESCALA_MAX, &v)) s_def.escala = static_cast<uint16_t>(v);
        char t[8];
        snprintf(t, sizeof t, "%hu", s_def.escala);
        dlg_SetTextoItem(q, it, t);
    } else if (id >= DEF_TIPO0 && id < DEF_TIPO0 + CSM_NUM_TIPOS) {
        if (it->tipo == _UserItem && !evt_EsClic(e)) return 1;   // the images take only a click
        if (!disponible(static_cast<int16_t>(id - DEF_TIPO0))) return 1;
        // The order matters. The fields still hold the values of the old kind, so they go into the
        // copy before it changes kind, and those of the new kind are read afterwards; changed
        // round, the old pen would be stored under the new kind.
        escribe_valores();
        csm_servicios()->pon_tipo_y_opcion(s_def.copia, static_cast<int16_t>(id - DEF_TIPO0), s_def.opcion);
        s_def.tipo = static_cast<int16_t>(id - DEF_TIPO0);
        lee_valores();
        muestra_tipo(q);
    }
    return 1;
}

static int16_t fin_defecto(qdlog, int16_t resultado)
{
    if (resultado <= 0) return 1;
    // Reached when the option was changed after the kind was chosen and has no entities of that
    // kind.
    if (!disponible(s_def.tipo)) {
        di_DlogErrorEntorno("#1638#", 0);
        return 0;
    }
    return 1;
}

int16_t dgcsm_DlogDefecto(cosmetica_t *cosmetica)
{
    ASERTO_PUNTERO(cosmetica);
    if (cosmetica == NULL) return 0;
    // Without the annotation services' default style the dialog cannot run.
    const csm_servicios_t *sv = csm_servicios();
    // Only the services used below without a further test are asked for here; estilo_defecto,
    // pon_estilo_defecto and hay_entidades_tipo are tested where they are called.
    if (sv->copia_defecto == NULL || sv->libera_defecto == NULL || sv->asigna_defecto == NULL ||
        sv->tipo_y_opcion == NULL || sv->pon_tipo_y_opcion == NULL)
        return 0;
    qdlog q = carga(DGCSM_DLG_DEFECTO);
    if (q == NULL) return 0;
    s_def.cosmetica = cosmetica;
    s_def.copia = sv->copia_defecto(cosmetica);
    // Cleared before lee_valores, which frees the name it finds.
    s_def.detalle = NULL;
    sv->tipo_y_opcion(s_def.copia, &s_def.tipo, &s_def.opcion);
    lee_valores();
    crea_vista_detalle(q);
    // Comes after the view is made and covers its item too, which is why item_defecto hands the
    // events of DEF_VISTA on to mui_FuncItem.
    pon_todos(q, item_defecto);
    pon_botones_tipo(q, item_defecto);
    dlg_MarcaItem(dlg_GetItem(q, DEF_LINEAS), FALSO);
    // Gives all five items their colour before dibuja_defecto is installed to draw the bars with
    // it.
    for (int16_t o = 0; o < 5; o++) colorea_opcion(q, o);
    dlg_SetFuncDib(q, dibuja_defecto);
    muestra_tipo(q);
    // The five kinds are written out one by one. With a larger CSM_NUM_TIPOS the entries not
    // written would be zero, yet still be counted in the call below.
    static const hlp_par_t ayudas[CSM_NUM_TIPOS] = {{DEF_TIPO0, DGCSM_AYUDA_TIPO0},
                                                    {DEF_TIPO0 + 1, DGCSM_AYUDA_TIPO0 + 1},
                                                    {DEF_TIPO0 + 2, DGCSM_AYUDA_TIPO0 + 2},
                                                    {DEF_TIPO0 + 3, DGCSM_AYUDA_TIPO0 + 3},
                                                    {DEF_TIPO0 + 4, DGCSM_AYUDA_TIPO0 + 4}};
    hlp_AyudaDlog(q, ayudas, CSM_NUM_TIPOS, MSG_CATALOGO_ENTORNO);   // the kinds' names next to the pointer
    const int16_t r = hlp_EjecutaDlogAyuda(q, fin_defecto);
    if (r > 0) {
        // As at a change of kind, the values go in first, then the kind and option, and the
        // finished copy is assigned last. After a cancel the copy is just released and cosmetica
        // keeps its style.
        escribe_valores();
        sv->pon_tipo_y_opcion(s_def.copia, s_def.tipo, s_def.opcion);
        sv->asigna_defecto(cosmetica, s_def.copia);
    }
    sv->libera_defecto(&s_def.copia);
    libera(s_def.detalle);
    s_def.detalle = NULL;
    s_def.cosmetica = NULL;
    hlp_LiberaAyuda(q);
    // Has to come before dlg_LiberaDlog, because the view is released through its item in the
    // dialog.
    libera_vista_detalle(q);
    dlg_LiberaDlog(q);
    return r > 0 ? 1 : 0;
}
