// dgalveop.cpp - the dialog of one hollow-core type (see dgalveop.h).
//
// Module state: s_d, the record of the dialog that is open (NULL between
// openings), and s_celda, the text of the list cell served last.
#define MODULO_FUENTE "dgalveop (UNIDIR)"

#include "dgalveop.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bucledlg.h"
#include "control.h"
#include "convers.h"
#include "datmater.h"
#include "detforj.h"
#include "dgflexal.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgscrol.h"
#include "herram.h"
#include "listaitm.h"
#include "popupitm.h"
#include "recurgen.h"
#include "rsdatmat.h"
#include "textuni.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"

#define DGALVEOP_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define CATALOGO_ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"
// Doubles as the zero test for an ultimate moment and as the margin within which two moments count
// as equal, so sorting and row lookup must both use it.
#define TOLERANCIA 0.00001

// Ids of the dialog's items. Several calls pass a first and last id to dlg_MuestraItems, so IT_MAS
// to IT_INFORMACION must stay consecutive and in this order; the enable test in dgalveop_prepara
// likewise relies on the run from IT_CLAVE to IT_ENTREGA_LAT.
enum {
    IT_ACEPTAR = 0, IT_CANCELAR = 1, IT_ETIQ_CLAVE = 2, IT_CLAVE = 3, IT_DESCRIPCION = 5, IT_FABRICANTE = 7,
    IT_CANTO = 9, IT_CAPA = 12, IT_ANCHO = 15, IT_ESPECIAL = 18, IT_PESO = 21, IT_UNIDAD_PESO = 22, IT_VOLUMEN = 24,
    IT_ENTREGA_MIN = 27, IT_ENTREGA_MAX = 30, IT_ENTREGA_LAT = 33, IT_LISTA = 35, IT_HORM_PLACA = 37,
    IT_HORM_JUNTAS = 39, IT_ACERO = 41, IT_MAS = 42, IT_MENOS = 43, IT_COPIA = 44, IT_POS_NERVIO = 45,
    IT_NEG_NERVIO = 46, IT_NEG_FORJADO = 47, IT_INFORMACION = 48, IT_LINEA_INFO = 49, IT_SECCION = 50
};

// State of one open dialog. The pointers destino, clave_destino, fabricante, fabricantes and
// posicion belong to the caller and are not freed with the record; copia is owned here and is
// released by libera_registro.
typedef struct datos_dgalveop_t {
    alveoplaca_t *destino;
    char **clave_destino;
    fabricante_t *fabricante;
    const array_t *fabricantes;
    const uint32_t *posicion;
    int16_t operacion;
    // Every edit lands here. The data reaches destino in dgalveop_termina, and only on acceptance,
    // so a cancel has nothing to undo.
    alveoplaca_t copia;
    char clave[ALVEOPLA_MAX_CLAVE + 1];
    BOOL editable;
    // NULL from the allocation of the record until the resource has been read; the display helpers
    // test it and do nothing in that interval.
    qdlog dlg;
} datos_dgalveop_t;

static datos_dgalveop_t *s_d = NULL;
// Overwritten by each call of dgalveop_celda, so a returned text must be used or copied before the
// next cell is asked for.
static char s_celda[LI_MAX_TEXTO + 1];

static qitem item(int16_t id) { return dlg_GetItem(s_d->dlg, id); }
// A NULL text clears the field, so callers can pass an optional name straight from a record.
static void pon_texto(int16_t id, const char *t)
{
    if (s_d->dlg != NULL) dlg_SetTextoItem(s_d->dlg, item(id), t != NULL ? t : "");
}
static void pon_entero(int16_t id, long v)
{
    char t[24];
    snprintf(t, sizeof t, "%ld", v);
    pon_texto(id, t);
}
static void pon_decimal(int16_t id, double v)
{
    char t[32];
    snprintf(t, sizeof t, "%.3f", v);
    pon_texto(id, t);
}

// A type without an array counts as zero rows. Loops and bounds checks go through this function,
// and tipo() may be called only with an index below its result.
static uint32_t num_tipos(void) { return s_d->copia.tipos_placas != NULL ? arr_GetNumElementos(s_d->copia.tipos_placas) : 0; }
static tipo_nervio_t *tipo(uint32_t i) { return (tipo_nervio_t *)arr_GetPuntero(s_d->copia.tipos_placas, i); }

/* ---------------------------------------------------------------- the plate-types list */

static void info_lista(void)
{
    if (s_d->dlg == NULL) return;
    qlista q = li_Lista(item(IT_LISTA));
    char t[LI_MAX_TEXTO + 1] = "";
    if (q != NULL && q->edlin >= 0 && (uint32_t)q->edlin < num_tipos()) {
        const tipo_nervio_t *r = tipo((uint32_t)q->edlin);
        const char *titulo = q->edcol >= 0 && q->edcol < q->ncols ? q->col[q->edcol].titulo : "";
        snprintf(t, sizeof t, "<%s>  %s", r->nombre != NULL ? r->nombre : "", dgflexal_titulo_corto(titulo));
    }
    pon_texto(IT_LINEA_INFO, t);
}

// Serves column 0 from the reference and columns 1 to 9 from flexion[0], the block per metre of
// floor, converted to display units with one decimal. A position out of range gives an empty text
// instead of an error.
const char *dgalveop_celda(int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    if (s_d == NULL || lin < 0 || (uint32_t)lin >= num_tipos() || col < 0 || col > 9) return s_celda;
    tipo_nervio_t *r = tipo((uint32_t)lin);
    if (col == 0) snprintf(s_celda, sizeof s_celda, "%s", r->nombre != NULL ? r->nombre : "");
    else {
        const double v = *dgflexal_campo(&r->flexion[0], col);
        // An exact zero is shown as a blank cell, which is how a value not yet filled in looks;
        // algun_forjado_cero uses the same test at OK.
        if (v != 0.0) snprintf(s_celda, sizeof s_celda, "%.1lf", conv_convierte(1, dgflexal_tipo_unidad(col), v));
    }
    return s_celda;
}

// These two adapt the cell functions to the callback form li_DefineLineas takes. The list reads
// and writes through them, so it holds no second copy of the values.
static void *dato_celda(int16_t, int16_t lin, int16_t col) { return (void *)dgalveop_celda(lin, col); }
static void cambio_celda(int16_t, int16_t lin, int16_t col, void *dato) { dgalveop_edita_celda(lin, col, (const char *)dato); }

// Gives -1, -1 when there is no record, dialog or list. Callers test the row before using it as an
// index.
void dgalveop_celda_actual(int16_t *lin, int16_t *col)
{
    qlista q = s_d != NULL && s_d->dlg != NULL ? li_Lista(item(IT_LISTA)) : NULL;
    *lin = q != NULL ? q->edlin : -1;
    *col = q != NULL ? q->edcol : -1;
}

// Moving the cell from code also refreshes the information line, which would otherwise describe
// the previous cell.
void dgalveop_pon_celda_actual(int16_t lin, int16_t col)
{
    if (s_d != NULL && s_d->dlg != NULL) li_SetCeldaActual(item(IT_LISTA), lin, col);
    if (s_d != NULL) info_lista();
}

// The row count is given to the list again before drawing, because rows may have been added or
// removed since the last time.
static void redibuja_lista(void)
{
    if (s_d->dlg == NULL) return;
    li_DefineLineas(item(IT_LISTA), (int16_t)num_tipos(), dato_celda, cambio_celda);
    dlg_RedibujaItem(s_d->dlg, item(IT_LISTA));
}

// Orders ascending with empty rows at the end: 5 against 7 gives -1, 0 against 5 gives 1, and 0
// against 0 gives 0. Moments of 5 and 5.000005 count as equal.
static int compara_momento(double a, double b)   // rows below the tolerance last
{
    const BOOL ca = a < TOLERANCIA, cb = b < TOLERANCIA;
    if (ca || cb) return ca == cb ? 0 : ca ? 1 : -1;
    return fabs(a - b) <= TOLERANCIA ? 0 : a < b ? -1 : 1;
}

// Moves the pointers and leaves the records where they are, so a tipo_nervio_t pointer taken
// before the sort stays good after it; boton_lista relies on this for a copied row. Moments 3, 0,
// 2 end as 2, 3, 0: the 2 passes both the empty row and the 3.
static void ordena_tipos(void)
{
    array_t *t = s_d->copia.tipos_placas;
    for (uint32_t i = 1; i < num_tipos(); i++) {   // stable insertion sort
        void *p = arr_GetPuntero(t, i);
        const double v = ((tipo_nervio_t *)p)->flexion[0].momento_ultimo_mKp;
        uint32_t j = i;
        // Testing for strictly greater stops at an equal row, which keeps rows of equal moment in
        // their earlier order.
        while (j > 0 && compara_momento(((tipo_nervio_t *)arr_GetPuntero(t, j - 1))->flexion[0].momento_ultimo_mKp, v) > 0) {
            arr_SetPuntero(t, j, arr_GetPuntero(t, j - 1));
            j--;
        }
        arr_SetPuntero(t, j, p);
    }
}

// The first row whose ultimate moment is at least v; the last row when none.
static int16_t fila_de_momento(double v)
{
    for (uint32_t i = 0; i < num_tipos(); i++) {
        const double m = tipo(i)->flexion[0].momento_ultimo_mKp;
        // The margin absorbs rounding in v, and the second test keeps empty rows from matching.
        // With moments 3, 5, 8 and v = 5 the result is row 1; v = 9 finds none and gives row 2. An
        // empty list gives 0.
        if (m >= v - TOLERANCIA && m >= TOLERANCIA) return (int16_t)i;
    }
    return (int16_t)(num_tipos() > 0 ? num_tipos() - 1 : 0);
}

// Stores a typed cell in the working copy. The text is in display units; it is checked as typed,
// converted to internal units, and then carried to the per-rib block when that block is derived.
// Nothing happens when the dialog is read-only, the row is out of range or the text is NULL.
void dgalveop_edita_celda(int16_t lin, int16_t col, const char *texto)
{
    if (s_d == NULL || !s_d->editable || lin < 0 || (uint32_t)lin >= num_tipos() || texto == NULL) return;
    tipo_nervio_t *r = tipo((uint32_t)lin);
    if (col == 0) {
        // An empty reference is ignored and the old one stays.
        if (texto[0] != '\0') {
            if (r->nombre != NULL) cad_libera(r->nombre);
            r->nombre = cad_duplica(texto);
        }
        return;
    }
    if (col < 1 || col > 9) return;
    char b[64];
    snprintf(b, sizeof b, "%s", texto);
    char *fin = NULL;
    const double v = strtod(b, &fin);
    // Text that does not begin with a number leaves the stored value alone, so clearing a cell
    // does not set it to zero. Characters after the number are ignored: 12.5x reads as 12.5.
    if (fin == b) return;
    const uint16_t refusal = dgflexal_comprueba_valor(&r->flexion[0], col, v);
    // A refused value is not stored. After the message the same cell is selected again so that the
    // user can correct it.
    if (refusal != 0) {
        di_DlogInfo(refusal == 1634 ? "#1634#" : "#1635#");
        dgalveop_pon_celda_actual(lin, col);
        return;
    }
    const double interno = conv_convierte(0, dgflexal_tipo_unidad(col), v);
    *dgflexal_campo(&r->flexion[0], col) = interno;
    // flexion[1] is the per-rib block. With a plate 1200 mm wide, 50 per metre of floor becomes 50
    // x 1200 / 1000 = 60 per rib. Once the type is marked independent, the per-rib values are left
    // untouched.
    if (!s_d->copia.independientes_nervio_forjado)
        *dgflexal_campo(&r->flexion[1], col) = interno * s_d->copia.anchos_placa_mm / 1000.0;
    // Column 1 is the one whose edit triggers a sort. The row may then stand elsewhere, so the
    // selection is found again from the moment just stored rather than from lin.
    if (col == 1) {
        ordena_tipos();
        redibuja_lista();
        dgalveop_pon_celda_actual(fila_de_momento(interno), col);
    }
}

static void visibilidad_lista(BOOL abriendo)
{
    const BOOL filas = num_tipos() > 0;
    dlg_MuestraItems(s_d->dlg, IT_MAS, IT_MAS, s_d->editable);
    // Deleting and copying act on an existing row, so their buttons need at least one row as well
    // as an editable type.
    dlg_MuestraItems(s_d->dlg, IT_MENOS, IT_COPIA, s_d->editable && filas);
    if (abriendo) dlg_MuestraItems(s_d->dlg, IT_POS_NERVIO, IT_NEG_NERVIO, FALSO);
    else dlg_MuestraItems(s_d->dlg, IT_POS_NERVIO, IT_NEG_NERVIO, filas);
    dlg_MuestraItems(s_d->dlg, IT_NEG_FORJADO, IT_INFORMACION, filas);
}

// Adds, deletes or copies a row of the working copy, then redraws the list, moves the selection
// and adjusts the buttons to whether rows remain.
static void boton_lista(int16_t id)
{
    if (!s_d->editable) return;
    // A type may arrive without an array; it is created here so that the first row has somewhere
    // to go.
    if (s_d->copia.tipos_placas == NULL) s_d->copia.tipos_placas = arr_CrearPunteros();
    int16_t lin = -1, col = -1;
    // Read before any change to the rows, since the delete and copy cases need the row that was
    // current when the button was pressed.
    dgalveop_celda_actual(&lin, &col);
    switch (id) {
    case IT_MAS: {
        tipo_nervio_t *t = alveopla_crea_tipo_nervio();
        if (t->nombre != NULL) cad_libera(t->nombre);
        t->nombre = cad_duplica("?");
        // The new row goes last and is not sorted yet; entering its ultimate moment in column 1
        // moves it to its place. The selection starts on the reference, which holds a question
        // mark until it is typed.
        arr_AnyadirPuntero(s_d->copia.tipos_placas, t);
        redibuja_lista();
        dgalveop_pon_celda_actual((int16_t)(num_tipos() - 1), 0);
        if (s_d->dlg != NULL) dlg_SetFoco(s_d->dlg, item(IT_LISTA), 0);
        break;
    }
    case IT_MENOS:
        // The row is -1 when no cell is current; there is then nothing to delete.
        if (lin < 0 || (uint32_t)lin >= num_tipos()) return;
        // The record is freed through its array entry, so this must come before the entry is
        // removed; afterwards the same index would mean the next row.
        alveopla_libera_tipo_nervio(tipo((uint32_t)lin));
        arr_BorrarPuntero(s_d->copia.tipos_placas, (uint32_t)lin);
        redibuja_lista();
        // With no rows left, the independent mark is dropped, so rows added later have their
        // per-rib values derived from the floor values again.
        if (num_tipos() == 0) s_d->copia.independientes_nervio_forjado = FALSO;
        else dgalveop_pon_celda_actual(0, col >= 0 ? col : 0);
        break;
    case IT_COPIA: {
        if (lin < 0 || (uint32_t)lin >= num_tipos()) return;
        tipo_nervio_t *c = alveopla_copia_tipo_nervio(tipo((uint32_t)lin));
        arr_AnyadirPuntero(s_d->copia.tipos_placas, c);
        ordena_tipos();
        redibuja_lista();
        dgalveop_pon_celda_actual(fila_de_momento(c->flexion[0].momento_ultimo_mKp), col >= 0 ? col : 0);
        break;
    }
    default: return;
    }
    // This range runs from the delete button to the information button, so the rib and floor table
    // buttons appear with the first row and vanish with the last.
    if (num_tipos() > 0) dlg_MuestraItems(s_d->dlg, IT_MENOS, IT_INFORMACION, CIERTO);
    else dlg_MuestraItems(s_d->dlg, IT_MENOS, IT_INFORMACION, FALSO);
    info_lista();
}

/* ---------------------------------------------------------------- fields */

static void muestra_valores(void)
{
    const alveoplaca_t *a = &s_d->copia;
    pon_texto(IT_CLAVE, s_d->clave);
    pon_texto(IT_DESCRIPCION, a->nombre);
    pon_texto(IT_FABRICANTE, s_d->fabricante != NULL ? s_d->fabricante->nombre : "");
    pon_entero(IT_CANTO, a->canto_total_cm);
    pon_entero(IT_CAPA, a->espesor_capa_compresion_cm);
    pon_entero(IT_ANCHO, a->anchos_placa_mm);
    pon_entero(IT_ESPECIAL, a->anchos_minimo_placa_especial_mm);
    // The weight is converted with unit code 30, the same code that gives the unit label below and
    // that lee_campo uses to read the field. The three must change together, or the number and its
    // label would disagree.
    if (s_d->dlg != NULL) ctl_SetValorUnidades(s_d->dlg, item(IT_PESO), a->peso_propio_Tm_m2, 30, 3);
    pon_texto(IT_UNIDAD_PESO, conv_texto_unidad(30));
    pon_decimal(IT_VOLUMEN, a->volumen_hormigon_m3_m2);
    pon_entero(IT_ENTREGA_MIN, a->entrega_minima_cm);
    pon_entero(IT_ENTREGA_MAX, a->entrega_maxima_cm);
    pon_entero(IT_ENTREGA_LAT, a->entrega_lateral_cm);
}

static uint16_t minimo(long a, long b) { return (uint16_t)(a < b ? a : b); }
static uint16_t maximo(long a, long b) { return (uint16_t)(a > b ? a : b); }

// A whole number typed into a field within [min, max]; the field always
// shows the value kept.
static void lee_entero(qitem it, long min, long max, uint16_t *campo)
{
    // Starting from the stored value means that when the limits cross (min above max) no reading
    // is done and the field simply goes back to showing that value.
    double v = *campo;
    if (min <= max) ctl_LeeValorEdit(s_d->dlg, it, (double)min, (double)max, &v, 0);
    *campo = (uint16_t)lround(v);
    pon_entero(dlg_GetIdItem(it), *campo);
}

// Takes the key in capitals. An empty key is accepted at this point and stopped later by
// dgalveop_fin, so the user can clear the field while working. A key that is too long or is not a
// valid base name is refused, and the field returns to the last accepted key.
static void lee_clave(qitem it)
{
    char t[64];
    snprintf(t, sizeof t, "%s", dlg_GetTextoItem(it) != NULL ? dlg_GetTextoItem(it) : "");
    for (char *c = t; *c != '\0'; c++) *c = (char)toupper((unsigned char)*c);
    const size_t n = strlen(t);
    if (n == 0 || (n <= ALVEOPLA_MAX_CLAVE && vdir_nombre_base_valido(t))) {
        memcpy(s_d->clave, t, n <= ALVEOPLA_MAX_CLAVE ? n + 1 : 1);
        s_d->clave[ALVEOPLA_MAX_CLAVE] = '\0';
    } else
        di_DlogInfo("Nombre incorrecto");
    pon_texto(IT_CLAVE, s_d->clave);
}

// The section picture follows the depth, the topping and the piece width.
static void redibuja_seccion(void)
{
    qitem it = item(IT_SECCION);
    datos_detalle_forjado_t *d = dfj_detalle(it);
    if (d == NULL) return;
    // The picture draws from its own data, so the working copy must be passed to it before the
    // redraw.
    dfj_de_alveoplaca(d, &s_d->copia);
    dlg_RedibujaItem(s_d->dlg, it);
}

// Reads one numeric field. The limits of related fields depend on each other's current value, so
// no accepted edit can put the topping above the depth or the minimum bearing above the maximum.
static void lee_campo(qitem it, int16_t id)
{
    alveoplaca_t *a = &s_d->copia;
    switch (id) {
    case IT_CANTO:
        // The depth must exceed the topping by at least 1 cm and never be under 10: a topping of 5
        // gives a lower limit of 10, one of 12 gives 13.
        lee_entero(it, maximo(a->espesor_capa_compresion_cm + 1, 10), 100, &a->canto_total_cm);
        redibuja_seccion();
        break;
    case IT_CAPA:
        // The mirror of the depth rule: a depth of 20 allows a topping up to 19, a depth of 40
        // allows 30.
        lee_entero(it, 0, minimo(a->canto_total_cm - 1, 30), &a->espesor_capa_compresion_cm);
        redibuja_seccion();
        break;
    case IT_ANCHO:
        lee_entero(it, maximo(a->anchos_minimo_placa_especial_mm, 10), 9999, &a->anchos_placa_mm);
        redibuja_seccion();
        break;
    case IT_ESPECIAL:
        // The bearing is in cm and the width in mm, so the factor 20 is twice the lateral bearing
        // in mm. A bearing of 8 cm asks for at least 160 mm; one of 3 cm gives 60, and the floor
        // of 100 applies.
        lee_entero(it, maximo(20L * a->entrega_lateral_cm, 100), minimo(a->anchos_placa_mm, 9999),
                   &a->anchos_minimo_placa_especial_mm);
        break;
    case IT_PESO: {
        int16_t cambiado = 0;
        ctl_LeeValorRango(s_d->dlg, it, 0.1, 2.5, &a->peso_propio_Tm_m2, 3, 30, msg_texto(TU_CATALOGO_UNIDIR, 1575), 0.1,
                          2.5, NULL, &cambiado, NULL);
        break;
    }
    case IT_VOLUMEN: ctl_LeeValorEdit(s_d->dlg, it, 0.0, 1.0, &a->volumen_hormigon_m3_m2, 3); break;
    case IT_ENTREGA_MIN: lee_entero(it, 3, minimo(a->entrega_maxima_cm - 1, 50), &a->entrega_minima_cm); break;
    case IT_ENTREGA_MAX: lee_entero(it, maximo(a->entrega_minima_cm + 1, 5), 50, &a->entrega_maxima_cm); break;
    case IT_ENTREGA_LAT:
        // The same rule seen from the bearing: a special piece of 500 mm allows 500 / 20 = 25 cm.
        lee_entero(it, 0, minimo(a->anchos_minimo_placa_especial_mm / 20, 50), &a->entrega_lateral_cm);
        break;
    default: break;
    }
}

/* ---------------------------------------------------------------- buttons */

// The explanation of a type's data, from a work file shown in the listing
// box and deleted afterwards.
static void informacion(void)
{
    vdir_crea_directorios_de_fichero(DGALVEOP_INFO_TMP);
    FILE *f = lc_fopen_sin_control(DGALVEOP_INFO_TMP, "w");
    BOOL bien = f != NULL;
    // Writes messages 0 to 19, one per line, and stops at the first failed write. A message that
    // is not found leaves a blank line.
    for (uint16_t n = 0; bien && n <= 19; n++) {
        const char *t = msg_texto(DGALVEOP_CATALOGO_INFO, n);
        bien = fprintf(f, "%s\r\n", t != NULL ? t : "") >= 0;
    }
    // Buffered text may not reach the disk until the close, so a failing fclose counts as a failed
    // write too.
    if (f != NULL && fclose(f) != 0) bien = FALSO;
    if (!bien) {
        aviso_interno("No se pudo escribir el fichero %s", FALSO, DGALVEOP_INFO_TMP);
        // A partly written file is removed; if the open itself failed there is nothing to remove.
        if (f != NULL) vdir_remove(DGALVEOP_INFO_TMP);
        return;
    }
    const char *titulo = msg_texto(DGALVEOP_CATALOGO_INFO, 0);
    di_DlogEditScroll(titulo != NULL ? titulo : "", NULL, DGALVEOP_INFO_TMP, DGALVEOP_INFO_TXT);
    if (vdir_remove(DGALVEOP_INFO_TMP) != 0) aviso_interno("No se pudo borrar el fichero %s", FALSO, DGALVEOP_INFO_TMP);
}

// Opens the positive or negative bending table per rib on the working copy. The array goes by
// address, hence its creation beforehand. The independent mark is handed over for the positive
// table alone.
static void tabla_nervio(int16_t modo)
{
    if (s_d->copia.tipos_placas == NULL) s_d->copia.tipos_placas = arr_CrearPunteros();
    dgflexal_nervio(&s_d->copia.tipos_placas, s_d->editable, modo,
                    modo == DGFLEXAL_POSITIVA ? &s_d->copia.independientes_nervio_forjado : NULL);
    redibuja_lista();
}

// The negative bending of the floor lives in its own array, apart from the plate types, and its
// table also takes the steel chosen for the negatives.
static void tabla_forjado(void)
{
    if (s_d->copia.flexiones_negativas == NULL) s_d->copia.flexiones_negativas = arr_CrearPunteros();
    dgflexal_negativa_forjado(&s_d->copia.flexiones_negativas, s_d->copia.indice_acero_negativos, s_d->editable);
    redibuja_lista();
}

// Handler of every item, installed by dgalveop_prepara. It routes the event and returns 1 in all
// cases; events of a dialog other than the open one are ignored.
int16_t dgalveop_item(qdlog dlg, qitem it, qevt)
{
    if (s_d == NULL || it == NULL || dlg != s_d->dlg) return 1;
    const int16_t id = dlg_GetIdItem(it);
    // A read-only type can still be looked at: the list, the information box and the three tables
    // pass, and the tables receive the editable flag themselves.
    if (!s_d->editable && id != IT_LISTA && id != IT_INFORMACION && id != IT_POS_NERVIO && id != IT_NEG_NERVIO &&
        id != IT_NEG_FORJADO)
        return 1;
    switch (id) {
    case IT_CLAVE: lee_clave(it); break;
    case IT_DESCRIPCION: {
        const char *t = dlg_GetTextoItem(it);
        if (s_d->copia.nombre != NULL) cad_libera(s_d->copia.nombre);
        s_d->copia.nombre = cad_duplica(t != NULL ? t : "");
        break;
    }
    case IT_HORM_PLACA:
    case IT_HORM_JUNTAS:
    case IT_ACERO: {
        const int16_t s = pop_GetSeleccion(dlg, id);
        // A negative selection means nothing is chosen, and the stored index is kept.
        if (s < 0) break;
        (id == IT_HORM_PLACA ? s_d->copia.indice_hormigon_placa
                             : id == IT_HORM_JUNTAS ? s_d->copia.indice_hormigon_juntas : s_d->copia.indice_acero_negativos) =
            (uint16_t)s;
        break;
    }
    case IT_LISTA: info_lista(); break;
    case IT_MAS:
    case IT_MENOS:
    case IT_COPIA: boton_lista(id); break;
    case IT_POS_NERVIO: tabla_nervio(DGFLEXAL_POSITIVA); break;
    case IT_NEG_NERVIO: tabla_nervio(DGFLEXAL_NEGATIVA); break;
    case IT_NEG_FORJADO: tabla_forjado(); break;
    case IT_INFORMACION: informacion(); break;
    default: lee_campo(it, id); break;
    }
    return 1;
}

/* ---------------------------------------------------------------- the OK check */

static BOOL algun_forjado_cero(void)
{
    for (uint32_t i = 0; i < num_tipos(); i++)
        for (int16_t c = 1; c <= 9; c++)
            if (*dgflexal_campo(&tipo(i)->flexion[0], c) == 0.0) return CIERTO;
    return FALSO;
}

// The manufacturer of the array that already lists clave, or NULL.
static const fabricante_t *con_clave(const char *clave)
{
    // The search covers all the manufacturers, not just the one being edited, so a key already
    // used by another one is refused as well.
    for (uint32_t i = 0; s_d->fabricantes != NULL && i < arr_GetNumElementos(s_d->fabricantes); i++) {
        const fabricante_t *f = (const fabricante_t *)arr_GetPuntero(s_d->fabricantes, i);
        if (f != NULL && f->alveoplacas != NULL &&
            alveopla_existe_clave_alveoplaca_en_un_fabricante(f->alveoplacas, clave, NULL))
            return f;
    }
    return NULL;
}

static void mensaje_catalogo(const char *catalogo, uint16_t n, const char *arg)
{
    const char *t = msg_texto(catalogo, n);
    char b[256];
    snprintf(b, sizeof b, t != NULL ? t : "", arg != NULL ? arg : "");
    di_DlogInfo("%s", b);
}

// Returns 1 to let the dialog close and 0 to keep it open. A cancel or a read-only viewing closes
// without checks. Key and description are mandatory; incomplete bending data can be accepted after
// a question.
int16_t dgalveop_fin(qdlog dlg, int16_t resultado)
{
    if (s_d == NULL || dlg != s_d->dlg || resultado != 1 || s_d->operacion == DGALVEOP_VISUALIZAR) return 1;
    if (s_d->clave[0] == '\0') {
        mensaje_catalogo(CATALOGO_ENTPIL2, 278, NULL);
        return 0;
    }
    // Only a new type or a copy brings in a new key. When editing, the key is hidden and is
    // already in the manufacturer's list, so this search would find the type itself.
    if (s_d->operacion == DGALVEOP_NUEVO || s_d->operacion == DGALVEOP_COPIAR) {
        const fabricante_t *f = con_clave(s_d->clave);
        if (f != NULL) {
            mensaje_catalogo(TU_CATALOGO_UNIDIR, 1604, f->nombre);
            return 0;
        }
    }
    if (s_d->copia.nombre == NULL || s_d->copia.nombre[0] == '\0') {
        mensaje_catalogo(CATALOGO_ENTPIL2, 279, NULL);
        return 0;
    }
    // Computed before the questions, so the type carries the right completeness mark even when the
    // user accepts it with data missing.
    s_d->copia.completa = alveopla_tipos_placas_completos(&s_d->copia);
    // The answer here is final: with a zero in the floor list, the rib and floor table checks
    // below are not reached.
    if (algun_forjado_cero()) return di_DlogSiNo("#1625#") ? 1 : 0;
    if (dgflexal_nervio_incompleto(s_d->copia.tipos_placas, DGFLEXAL_POSITIVA)) {
        // Answering no opens the table in question and then keeps the dialog open, so the next OK
        // runs the checks again from the start.
        if (di_DlogSiNo("#1601#")) return 1;
        tabla_nervio(DGFLEXAL_POSITIVA);
        return 0;
    }
    if (dgflexal_nervio_incompleto(s_d->copia.tipos_placas, DGFLEXAL_NEGATIVA)) {
        if (di_DlogSiNo("#1602#")) return 1;
        tabla_nervio(DGFLEXAL_NEGATIVA);
        return 0;
    }
    if (dgflexal_forjado_incompleto(s_d->copia.flexiones_negativas)) {
        if (di_DlogSiNo("#1603#")) return 1;
        tabla_forjado();
        return 0;
    }
    return 1;
}

/* ---------------------------------------------------------------- opening and closing */

static void libera_registro(void)
{
    if (s_d == NULL) return;
    alveopla_libera_datos(&s_d->copia);
    mem_free(s_d);
    s_d = NULL;
}

static void prepara_lista(void)
{
    qitem l = item(IT_LISTA);
    char t[LI_MAX_TEXTO + 1];
    // Column 0 keeps the title it already has. Columns 8 and 9 carry an extra Md>Mg or Md<Mg that
    // tells them apart.
    for (int16_t c = 1; c <= 9; c++) {
        dgflexal_titulo(c, c == 8 ? "%s Md>Mg (%s / m)" : c == 9 ? "%s Md<Mg (%s / m)" : "%s (%s / m)", t, sizeof t);
        li_SetTituloColumna(l, c, t);
    }
    for (int16_t c = 0; c <= 9; c++) li_SetEstadoColumna(l, c, s_d->editable ? 1 : 0);
    li_DefineLineas(l, (int16_t)num_tipos(), dato_celda, cambio_celda);
}

// Builds the record and the dialog without running it. A successful call must be followed by
// dgalveop_termina, which releases both. Returns NULL, with nothing left open, when a required
// pointer is missing or the resource cannot be read.
qdlog dgalveop_prepara(alveoplaca_t *alveoplaca, char **clave, fabricante_t *fabricante,
                       const array_t *array_fabricantes, int16_t tipo_operacion, const uint32_t *posicion)
{
    ASERTO_PUNTERO(alveoplaca);
    ASERTO_PUNTERO(clave);
    if (alveoplaca == NULL || clave == NULL) return NULL;
    libera_registro();
    s_d = (datos_dgalveop_t *)mem_calloc(1, sizeof(datos_dgalveop_t));
    s_d->destino = alveoplaca;
    s_d->clave_destino = clave;
    s_d->fabricante = fabricante;
    s_d->fabricantes = array_fabricantes;
    s_d->posicion = posicion;
    s_d->operacion = tipo_operacion;
    // The one change made to the caller's record before acceptance: a missing description becomes
    // an empty string.
    if (alveoplaca->nombre == NULL) alveoplaca->nombre = cad_duplica("");
    alveopla_copia(&s_d->copia, alveoplaca);
    snprintf(s_d->clave, sizeof s_d->clave, "%s", *clave != NULL ? *clave : "");
    // Viewing is read-only whatever the type says. Otherwise the type's own flag decides, and the
    // mere presence of the environment variable, with any value, unlocks a type marked as not
    // editable.
    s_d->editable = tipo_operacion != DGALVEOP_VISUALIZAR && (alveoplaca->editable || getenv("EDITAR_ALVEOPLACAS") != NULL);
    qdlog dlg = res_LeeDialogo(DGALVEOP_RECURSOS, DGALVEOP_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) {
        libera_registro();
        return NULL;
    }
    // Must be set before the steps below, since item() looks up the controls through it.
    s_d->dlg = dlg;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) {
        dlg_SetFuncItem(it, dgalveop_item);
        const int16_t id = dlg_GetIdItem(it);
        // The entry fields are disabled for a read-only type. The manufacturer and the weight unit
        // are left out because they are display texts.
        const BOOL campo = (id >= IT_CLAVE && id <= IT_ENTREGA_LAT && id != IT_FABRICANTE && id != IT_UNIDAD_PESO) ||
                           id == IT_HORM_PLACA || id == IT_HORM_JUNTAS || id == IT_ACERO;
        if (campo && !s_d->editable) dlg_HabilitaItem(it, FALSO);
    }
    if (tipo_operacion == DGALVEOP_EDITAR) dlg_MuestraItems(dlg, IT_ETIQ_CLAVE, IT_CLAVE, FALSO);
    if (datos_detalle_forjado_t *d = dfj_crea_detalle(dlg, item(IT_SECCION), DFJ_ALVEOPLACA); d != NULL)
        dfj_de_alveoplaca(d, &s_d->copia);
    muestra_valores();
    rsdatmat_popup_hormigones(dlg, item(IT_HORM_PLACA), s_d->copia.indice_hormigon_placa);
    rsdatmat_popup_hormigones(dlg, item(IT_HORM_JUNTAS), s_d->copia.indice_hormigon_juntas);
    rsdatmat_popup_aceros(dlg, item(IT_ACERO), s_d->copia.indice_acero_negativos);
    prepara_lista();
    visibilidad_lista(CIERTO);
    info_lista();
    return dlg;
}

// Closes the dialog, storing the edits if accepted. A NULL dlg closes whatever is open; a
// different dialog is ignored, and so is a second call.
void dgalveop_termina(qdlog dlg, BOOL aceptado)
{
    if (s_d == NULL || (dlg != NULL && dlg != s_d->dlg)) return;
    if (aceptado) {
        const BOOL nuevo = s_d->operacion == DGALVEOP_NUEVO, copia = s_d->operacion == DGALVEOP_COPIAR;
        if (nuevo && !s_d->copia.independientes_nervio_forjado && num_tipos() > 0) di_DlogInfo("#1700#");
        alveopla_copia(s_d->destino, &s_d->copia);
        // Runs after the copy above because it takes the description from destino, which holds the
        // new one only by then. A missing or out-of-range position skips the update.
        if (s_d->posicion != NULL && !copia && s_d->fabricante != NULL && s_d->fabricante->alveoplacas != NULL &&
            *s_d->posicion < arr_GetNumElementos(s_d->fabricante->alveoplacas))
            alveopla_actualiza_nombre(s_d->fabricante, s_d->destino, *s_d->posicion);
        if (nuevo || copia) {
            // The old key string is freed and replaced, so pointers the caller kept to its text
            // are no longer valid.
            if (*s_d->clave_destino != NULL) cad_libera(*s_d->clave_destino);
            *s_d->clave_destino = cad_duplica(s_d->clave);
        }
    }
    if (s_d->dlg != NULL) dlg_LiberaDlog(s_d->dlg);
    libera_registro();
}

// Points into the open record; it must not be kept past dgalveop_termina.
alveoplaca_t *dgalveop_copia(void) { return s_d != NULL ? &s_d->copia : NULL; }
const char *dgalveop_clave(void) { return s_d != NULL ? s_d->clave : ""; }
BOOL dgalveop_editable(void) { return s_d != NULL && s_d->editable; }

int16_t dgalveop_edita(alveoplaca_t *alveoplaca, char **clave, fabricante_t *fabricante,
                       const array_t *array_fabricantes, int16_t tipo_operacion, const uint32_t *posicion)
{
    qdlog dlg = dgalveop_prepara(alveoplaca, clave, fabricante, array_fabricantes, tipo_operacion, posicion);
    if (dlg == NULL) return 0;
    // Any result other than 1 counts as a cancel. The dialog is closed in both cases, so the
    // record never outlives this call.
    const int16_t r = dlg_EjecutaDlogFuncSinCentrar(dlg, dgalveop_fin) == 1 ? 1 : 0;
    dgalveop_termina(dlg, r == 1);
    return r;
}
