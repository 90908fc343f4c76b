// dgedperf.cpp - the profile dialog.
#include "dgedperf.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bucledlg.h"
#include "convers.h"
#include "defperf.h"
#include "dialogos.h"
#include "dibperf.h"
#include "dlginfo.h"
#include "edi_piez.h"
#include "editvent.h"
#include "errperf.h"
#include "herram.h"
#include "mui.h"
#include "perdefec.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"

// Runs the modal dialog that edits one profile: its dimensions by clicking on the preview, the
// data that admit a default in rows, and its name. dgedperf_dialogo_perfil works on copies held in
// a datosDlgPerfil_t, which the callbacks reach through s_dlg, so one dialog can run at a time. A
// click goes through raton_vista to edita_cota_en, whose editor calls valida_cota; then the
// flagged data are computed again and the view and rows refreshed. dgedperf_edita_perfil and
// dgedperf_nuevo_perfil apply the dialog to a series, and dgedperf_edita_cota edits a dimension
// without it.
#define MODULO_FUENTE "dgedperf (PERFIL2)"

#define TEXTO_NOMBRE_REPETIDO 60
#define TEXTO_AYUDA_FILAS 126
#define COLOR_COTA_EDITADA 4
#define LONGITUD_EDICION 8
// Counts characters without the terminator, so buffers need one more.
#define MAX_TEXTO_VALOR 11
#define NOMBRE_NUEVO "---"

// Points to a local of dgedperf_dialogo_perfil and is NULL outside the dialog's run; the callbacks
// that use it test for that.
static datosDlgPerfil_t *s_dlg = NULL;   // the record of the running dialog
static mui_t *s_vista = NULL;            // its preview

/* ---------------------------------------------------------------- the record */

static uint16_t num_datos(const datosDlgPerfil_t *d)
{
    return (uint16_t)arr_GetNumElementos(d->datos);
}

static int tipo_dato(const datosDlgPerfil_t *d, uint16_t i)
{
    return defperf_tipo_dato_real_indice(d->tipo_perfil, i);
}

static unsigned short conversion(const datosDlgPerfil_t *d, uint16_t i)
{
    return (unsigned short)datperf_conversion_dato_real(tipo_dato(d, i));
}

// The datum index of row k (the k-th datum that admits a default), or
// USHRT_MAX past the last.
static uint16_t indice_de_fila(const datosDlgPerfil_t *d, int k)
{
    // Rows are packed while datum indices are not. If only data 2 and 4 admit a default, row 0
    // gives 2, row 1 gives 4 and row 2 gives USHRT_MAX.
    for (uint16_t i = 0, fila = 0; i < num_datos(d); i++) {
        if (!defperf_admite_valor_real_por_defecto_indice(d->tipo_perfil, i)) continue;
        if (fila++ == k) return i;
    }
    return USHRT_MAX;
}

// Every flagged datum computed again from the dimensions.
static void recalcula_por_defecto(datosDlgPerfil_t *d)
{
    // There are no flags when dgedperf_edita_cota edits a dimension on its own.
    if (d->def_defecto == NULL) return;
    // Goes in index order and writes into the same vector it computes from, so a default that
    // depends on another flagged datum sees the new value only if that one has a lower index.
    for (uint16_t i = 0; i < num_datos(d); i++)
        if (arr_GetBOOL(d->def_defecto, i))
            arr_SetDouble(d->datos, i, perdefec_valor_por_defecto(d->tipo_perfil, tipo_dato(d, i), d->datos));
}

/* ---------------------------------------------------------------- texts */

void dgedperf_texto_valor(int tipo, double valor, char *texto, size_t tamanyo)
{
    // A first argument of 1 converts from the stored unit to the user's; 0, used when values are
    // read, converts back.
    const double v = conv_convierte(1, (unsigned short)datperf_conversion_dato_real(tipo), valor);
    char buf[64];
    // Also keeps a tiny negative value from being written as "-0".
    if (fabs(v) <= 1e-8) {
        snprintf(buf, sizeof buf, "0");
    } else {
        snprintf(buf, sizeof buf, "%.2f", v);
        // Zeros are cut only after a dot: 12.50 becomes 12.5 and 300.00 becomes 300, but a text of
        // 300 with no dot must not shrink to 3.
        if (strchr(buf, '.') != NULL) {
            size_t n = strlen(buf);
            while (n > 0 && buf[n - 1] == '0') buf[--n] = '\0';
            if (n > 0 && buf[n - 1] == '.') buf[--n] = '\0';
        }
        // Long numbers switch to three significant digits: 1234567890.5 takes 12 characters and
        // becomes 1.23e+09, which takes 8.
        if (strlen(buf) > MAX_TEXTO_VALOR) snprintf(buf, sizeof buf, "%1.3g", v);
    }
    ASERTO_TEXTO(strlen(buf) <= MAX_TEXTO_VALOR, "strlen(buf) <= 11");
    snprintf(texto, tamanyo, "%s", buf);
}

/* ---------------------------------------------------------------- the rows */

static qitem item(qdlog dlg, int id)
{
    return dlg_GetItem(dlg, (int16_t)id);
}

static void muestra_valor(qdlog dlg, const datosDlgPerfil_t *d, int k, uint16_t i)
{
    char texto[MAX_TEXTO_VALOR + 1];
    dgedperf_texto_valor(tipo_dato(d, i), arr_GetDouble(d->datos, i), texto, sizeof texto);
    dlg_SetTextoItem(dlg, item(dlg, DGEDPERF_IT_VALORES + k), texto);
}

// The visible item furthest to the right among the rows and the name.
static qitem item_mas_a_la_derecha(qdlog dlg)
{
    // The frame is the starting candidate, and a later item wins only if it reaches strictly
    // further right. Hidden rows are skipped so that they do not push the accept button out.
    qitem mejor = item(dlg, DGEDPERF_IT_MARCO);
    for (int id = DGEDPERF_IT_NOMBRE; id <= DGEDPERF_IT_AYUDA; id++) {
        qitem it = item(dlg, id);
        if (it != NULL && dlg_ItemVisible(it) && (mejor == NULL || it->ritem.right > mejor->ritem.right)) mejor = it;
    }
    return mejor;
}

// Starts by hiding every row and the help button, so it can be called again after each edit and
// shows just the rows this type of profile has.
static void llena_filas(qdlog dlg, const datosDlgPerfil_t *d)
{
    dlg_MuestraItems(dlg, DGEDPERF_IT_MARCAS, DGEDPERF_IT_VALORES + DGEDPERF_NUM_CAMPOS - 1, FALSO);
    dlg_OcultaItem(dlg, item(dlg, DGEDPERF_IT_AYUDA));
    if (d->def_defecto != NULL) {
        for (int k = 0;; k++) {
            const uint16_t i = indice_de_fila(d, k);
            if (i == USHRT_MAX) break;
            ASERTO_TEXTO(k < DGEDPERF_NUM_CAMPOS, "indDatoActivo <= NUM_CAMPOS");
            // The assertion is backed by a real stop: a further row would use identifiers that
            // belong to other items.
            if (k >= DGEDPERF_NUM_CAMPOS) break;
            // The mark means "entered by the user", the opposite of the flag in def_defecto. Only
            // an entered value can be typed over.
            const BOOL entrado = arr_GetBOOL(d->def_defecto, i) ? FALSO : CIERTO;
            qitem marca = item(dlg, DGEDPERF_IT_MARCAS + k), valor = item(dlg, DGEDPERF_IT_VALORES + k);
            muestra_valor(dlg, d, k, i);
            dlg_HabilitaItem(valor, entrado);
            dlg_MarcaItem(marca, entrado);
            char rotulo[160];
            snprintf(rotulo, sizeof rotulo, "%s(%s)", datperf_nombre_dato_real(tipo_dato(d, i)),
                     conv_texto_unidad(conversion(d, i)));
            dlg_SetTextoItem(dlg, marca, rotulo);
            dlg_MuestraItem(dlg, marca);
            dlg_MuestraItem(dlg, valor);
            if (k == 0) {
                // The help explains the rows, so it sits beside the first one and stays hidden
                // when there are none.
                dlg_ColocaItemDerecha(dlg, item(dlg, DGEDPERF_IT_AYUDA), marca, 1);
                dlg_MuestraItem(dlg, item(dlg, DGEDPERF_IT_AYUDA));
            }
        }
    }
    // Has to come after the rows are shown, since the alignment depends on which items are
    // visible.
    dlg_AlineaItem(dlg, item(dlg, DGEDPERF_IT_ACEPTAR), item_mas_a_la_derecha(dlg), 0, FALSO);
    rect16_t area;
    dlg_AreaTrabajo(&area);
    dlg_ColocaDlogEnRect(dlg, &area);
}

/* ---------------------------------------------------------------- the preview */

static void dibuja_vista(mui_t *)
{
    datosDlgPerfil_t *d = s_dlg;
    if (d == NULL) return;
    BYTE capa_perfil = 0, capa_cotas = 0;
    vplan_salida_t *salida = edi_piez_abre_dibujo(&capa_perfil, &capa_cotas);
    dibperf_dibuja_perfil(salida, d->tipo_perfil, d->datos, capa_perfil);
    // The list must match what is on the screen, because raton_vista searches it for the dimension
    // under the pointer. The old one is freed and the pointer cleared before the new list is asked
    // for.
    if (d->cotasDibujo != NULL) arr_DestruirPunteros(d->cotasDibujo, dibperf_libera_cota);
    d->cotasDibujo = NULL;
    dibperf_dibuja_cotas(salida, d->tipo_perfil, d->datos, &d->cotasDibujo, capa_cotas);
    vplan_cierra_salida(salida);
}

static int16_t limites_vista(mui_t *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (s_dlg == NULL) return 0;
    // The extent includes the dimension lines, not just the outline, so they fit in the view and
    // can be clicked.
    dibperf_extension_con_cotas(s_dlg->tipo_perfil, s_dlg->datos, xmin, ymin, xmax, ymax);
    return 1;
}

/* ---------------------------------------------------------------- editing a dimension */

// Each text confirmed in the in-place editor: read, rounded, stored and
// checked against the type's rules with the whole vector; a refused value
// is put back.
static int16_t valida_cota(const char *texto, void *estructura)
{
    datosDlgPerfil_t *d = (datosDlgPerfil_t *)estructura;
    // Set by edita_cota_en before it opens the editor; the index is checked against the vector
    // before use.
    const uint32_t i = d->indCampoActivoDeCota;
    double v = 0.;
    // Unreadable text is refused without a message, while a broken rule shows one. The isfinite
    // test is needed because sscanf accepts "inf" and "nan" as numbers.
    if (texto == NULL || sscanf(texto, "%lf", &v) != 1 || !std::isfinite(v) || i >= num_datos(d)) return 0;
    // The rules look at the dimensions together, so the new value has to be in the vector while
    // they are checked; this copy allows it to be taken out again.
    const double anterior = arr_GetDouble(d->datos, i);
    // checked as it will be stored, rounded to 0.1 in the user's unit
    arr_SetDouble(d->datos, i, conv_convierte(0, conversion(d, (uint16_t)i), prec_redondea(v, 0.1)));
    const int codigo = errperf_cod_error_revision_cotas(d->tipo_perfil, d->datos);
    if (codigo == 0) return 1;
    arr_SetDouble(d->datos, i, anterior);
    di_DlogError("%s", 0, errperf_texto_error(codigo));
    return 0;
}

// The datum whose dimension lies nearest to (x, y), drawing coordinates,
// highlighted on capa of salida and edited in place.  CIERTO when a value
// was accepted (the flagged data computed again).
static BOOL edita_cota_en(datosDlgPerfil_t *d, const array_t *cotas, double x, double y)
{
    if (cotas == NULL || arr_GetNumElementos(cotas) == 0) return FALSO;
    const uint16_t i = dibperf_cota_mas_proxima(cotas, x, y);
    if (i >= num_datos(d)) return FALSO;
    const unsigned short cnv = conversion(d, i);
    char inicial[32];
    // The editor starts from the value rounded to 0.1 in the user's unit, as it would be stored:
    // 123.46 is offered as 123.5.
    snprintf(inicial, sizeof inicial, "%g", prec_redondea(conv_convierte(1, cnv, arr_GetDouble(d->datos, i)), 0.1));
    // One dimension is edited at a time, since valida_cota finds its datum through this single
    // field.
    ASERTO_TEXTO(d->indCampoActivoDeCota == DGEDPERF_SIN_COTA, "indCampoActivoDeCota == ULONG_MAX");
    d->indCampoActivoDeCota = i;
    char *resultado = NULL;
    const int16_t aceptado = edv_EditaTexto(x, y, inicial, LONGITUD_EDICION, valida_cota, d, &resultado);
    BOOL cambiado = FALSO;
    double v = 0.;
    if (aceptado && resultado != NULL && sscanf(resultado, "%lf", &v) == 1) {
        // Repeats the conversion and rounding of valida_cota, so the value stored is the one that
        // passed the rules.
        arr_SetDouble(d->datos, i, conv_convierte(0, cnv, prec_redondea(v, 0.1)));
        recalcula_por_defecto(d);
        cambiado = CIERTO;
    }
    // Reached whether or not the edit was accepted; a value left here would trip the assertion
    // above at the next click.
    d->indCampoActivoDeCota = DGEDPERF_SIN_COTA;
    return cambiado;
}

static void resalta_cota(const datosDlgPerfil_t *d, vplan_salida_t *salida, const array_t *cotas, uint16_t i,
                         BYTE capa)
{
    // Skips an index that is not a datum, which would otherwise be read outside the vector.
    if (i < num_datos(d)) dibperf_dibuja_cota_color(salida, cotas, i, d->tipo_perfil, arr_GetDouble(d->datos, i),
                                                    capa, COLOR_COTA_EDITADA);
}

static void raton_vista(qdlog dlg, mui_t *ui, qevt evt)
{
    datosDlgPerfil_t *d = s_dlg;
    // Without a list of drawn dimensions there is nothing to pick, so the click is ignored, as are
    // buttons other than '1'.
    if (d == NULL || evt == NULL || evt->boton != '1' || d->cotasDibujo == NULL ||
        arr_GetNumElementos(d->cotasDibujo) == 0)
        return;
    // The position packs x in the low 16 bits and y in the high ones, both signed: 0x0010FFFE is x
    // = -2, y = 16. Without the casts to int16_t a negative coordinate would turn into a large
    // positive one.
    double x = (int16_t)(evt->posicion & 0xFFFF), y = (int16_t)(evt->posicion >> 16);
    mui_PixelsAMetros(&x, &y);
    BYTE capa_perfil = 0, capa_cotas = 0;
    vplan_salida_t *salida = edi_piez_abre_dibujo(&capa_perfil, &capa_cotas);
    resalta_cota(d, salida, d->cotasDibujo, dibperf_cota_mas_proxima(d->cotasDibujo, x, y), capa_cotas);
    // The output used for the highlight is closed before the in-place editor opens.
    vplan_cierra_salida(salida);
    edita_cota_en(d, d->cotasDibujo, x, y);
    mui_AjustaVista(ui);   // refitted and redrawn, changed or not
    // A changed dimension may have moved the flagged values, which the rows must show.
    llena_filas(dlg, d);
}

// Writes straight into the caller's vector, with a temporary record that has no flags. Types with
// data definable by default are turned away, because their dependent values could not be computed
// again without those flags. x and y arrive in pixels.
void dgedperf_edita_cota(double x, double y, uint16_t tipo_perfil, array_t *datos, BYTE capa)
{
    ASERTO_PUNTERO(datos);
    ASERTO_TEXTO(!defperf_tiene_datos_definibles_por_defecto(tipo_perfil),
                 "!defperf_tiene_datos_definibles_por_defecto(tipo_perfil)");
    if (datos == NULL || defperf_tiene_datos_definibles_por_defecto(tipo_perfil)) return;
    datosDlgPerfil_t d = {};
    d.tipo_perfil = tipo_perfil;
    d.datos = datos;
    d.indCampoActivoDeCota = DGEDPERF_SIN_COTA;
    array_t *cotas = dibperf_cotas_perfil(tipo_perfil, datos);
    mui_PixelsAMetros(&x, &y);
    // Borrows the output already open and so does not close it. Without one the edit goes on, only
    // without the highlight.
    vplan_salida_t *salida = vplan_salida_actual();
    if (salida != NULL && arr_GetNumElementos(cotas) > 0)
        resalta_cota(&d, salida, cotas, dibperf_cota_mas_proxima(cotas, x, y), capa);
    edita_cota_en(&d, cotas, x, y);
    arr_DestruirPunteros(cotas, dibperf_libera_cota);
}

/* ---------------------------------------------------------------- the rows' events */

static int16_t item_dialogo(qdlog dlg, qitem it, qevt evt)
{
    datosDlgPerfil_t *d = s_dlg;
    if (d == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    (void)evt;
    if (id == DGEDPERF_IT_NOMBRE) {
        const char *t = dlg_GetTextoItem(it);
        cad_libera(d->nombre);
        d->nombre = cad_duplica(t != NULL ? t : "");
    } else if (id == DGEDPERF_IT_AYUDA) {
        di_DlogInfo("%s", msg_texto(PERFIL2_CATALOGO, TEXTO_AYUDA_FILAS));
    } else if (d->def_defecto != NULL && id >= DGEDPERF_IT_MARCAS && id < DGEDPERF_IT_MARCAS + DGEDPERF_NUM_CAMPOS) {
        const int k = id - DGEDPERF_IT_MARCAS;
        const uint16_t i = indice_de_fila(d, k);
        // A row past the last datum has nothing to edit.
        if (i == USHRT_MAX) return 1;
        const BOOL marcado = dlg_ItemMarcado(it);
        // The new mark is stored inverted, as in llena_filas: a ticked row is an entered value,
        // not a default.
        arr_SetBOOL(d->def_defecto, i, marcado ? FALSO : CIERTO);
        dlg_HabilitaItem(item(dlg, DGEDPERF_IT_VALORES + k), marcado);
        // Clearing the mark replaces the entered value with the default. Setting it keeps the
        // present value as the starting point for the user.
        if (!marcado) {
            arr_SetDouble(d->datos, i, perdefec_valor_por_defecto(d->tipo_perfil, tipo_dato(d, i), d->datos));
            muestra_valor(dlg, d, k, i);
        }
    } else if (d->def_defecto != NULL && id >= DGEDPERF_IT_VALORES &&
               id < DGEDPERF_IT_VALORES + DGEDPERF_NUM_CAMPOS) {
        const int k = id - DGEDPERF_IT_VALORES;
        const uint16_t i = indice_de_fila(d, k);
        // The field of a flagged datum is disabled, and an event from it must not overwrite the
        // computed value.
        if (i == USHRT_MAX || arr_GetBOOL(d->def_defecto, i)) return 1;
        double v = 0.;
        if (h_LeeValorItem(it, -DBL_MAX, DBL_MAX, &v) && std::isfinite(v))
            arr_SetDouble(d->datos, i, conv_convierte(0, conversion(d, i), v));
        // Rewritten from the vector in both cases: bad text gives way to the old value, and a good
        // one appears in the standard format. The datum itself is not rounded, so a typed 12.346
        // shows as 12.35.
        muestra_valor(dlg, d, k, i);
    }
    return 1;
}

static int16_t evento_dialogo(qdlog dlg, qevt evt)
{
    return mui_EventoDialogo(dlg, evt);
}

// Cancel closes without checks; accepting checks the entered properties,
// then the name.
static int16_t fin_dialogo(qdlog dlg, int16_t resultado)
{
    datosDlgPerfil_t *d = s_dlg;
    // Returning 1 lets the dialog close and 0 keeps it open, so a cancel passes without any test.
    if (resultado <= 0 || d == NULL) return 1;
    const char *t = dlg_GetTextoItem(item(dlg, DGEDPERF_IT_NOMBRE));
    // The name is taken from the field again, so that the one checked and returned is the one on
    // the screen.
    cad_libera(d->nombre);
    d->nombre = cad_duplica(t != NULL ? t : "");
    if (d->def_defecto != NULL) {
        const int codigo = errperf_cod_error_datos_reales_admiten_por_defecto(d->tipo_perfil, d->datos, d->def_defecto);
        if (codigo != 0) {
            di_DlogError("%s", 0, errperf_texto_error(codigo));
            return 0;
        }
    }
    int32_t pos = 0;
    if (d->nombresProhibidos != NULL && arr_ExisteCADENA((array_t *)d->nombresProhibidos, d->nombre, &pos)) {
        di_DlogError("%s", 0, msg_texto(PERFIL2_CATALOGO, TEXTO_NOMBRE_REPETIDO));
        return 0;
    }
    return 1;
}

static void prepara(qdlog dlg, const char *nombreSerie, datosDlgPerfil_t *d)
{
    // All the items share one handler, which tells them apart by identifier.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item_dialogo);
    dlg_SetTextoItem(dlg, item(dlg, DGEDPERF_IT_SERIE), nombreSerie != NULL ? nombreSerie : "");
    dlg_SetTextoItem(dlg, item(dlg, DGEDPERF_IT_NOMBRE), d->nombre);
    h_MarcoUserItem(item(dlg, DGEDPERF_IT_MARCO), 1, 2);
    qitem vista = item(dlg, DGEDPERF_IT_VISTA);
    s_vista = mui_CreaUserItem(dlg, vista, dibuja_vista, limites_vista, raton_vista, 1, NULL, NULL);
    mui_UserItemPlano(dlg, vista);
    dlg_SetFuncDlog(dlg, evento_dialogo);
    llena_filas(dlg, d);
}

// On acceptance the caller's two arrays and its name are destroyed and replaced by new ones;
// otherwise the edited copies are dropped and the caller's pointers stay as they were. Either way
// the caller owns what the pointers hold on return, and must not keep older copies of them.
void dgedperf_dialogo_perfil(const char *nombreSerie, uint16_t tipo_perfil, array_t **datos, array_t **def_defecto,
                             char **nombre_perfil, const array_t *nombresProhibidos, BOOL *aceptado)
{
    ASERTO_PUNTERO(datos);
    ASERTO_PUNTERO(def_defecto);
    ASERTO_PUNTERO(nombre_perfil);
    ASERTO_PUNTERO(aceptado);
    ASERTO_TEXTO(s_dlg == NULL, "s_dlg == NULL");
    if (aceptado != NULL) *aceptado = FALSO;
    // The assertions are repeated as a real test. The check of s_dlg prevents a nested call from
    // taking over the record of the dialog already running.
    if (datos == NULL || *datos == NULL || def_defecto == NULL || *def_defecto == NULL || nombre_perfil == NULL ||
        s_dlg != NULL)
        return;
    errperf_verifica_valores_por_defecto(tipo_perfil, *datos, *def_defecto);

    datosDlgPerfil_t d = {};
    d.nombre = cad_duplica(*nombre_perfil != NULL ? *nombre_perfil : "");
    d.tipo_perfil = tipo_perfil;
    // Edits go to copies, which is what makes cancelling possible after dimensions have been
    // changed on the preview.
    d.datos = arr_Copiar(*datos);
    d.def_defecto = arr_Copiar(*def_defecto);
    d.nombresProhibidos = nombresProhibidos;
    d.indCampoActivoDeCota = DGEDPERF_SIN_COTA;

    BOOL ok = FALSO;
    const int16_t recursos = res_AbreRecursos(DGEDPERF_RECURSOS, RES_IDIOMA_DEFECTO);
    qdlog dlg = res_LeeDialogo(DGEDPERF_RECURSOS, DGEDPERF_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(dlg);
    if (dlg != NULL) {
        s_dlg = &d;
        prepara(dlg, nombreSerie, &d);
        ok = dlg_EjecutaDlogFunc(dlg, fin_dialogo) > 0 ? CIERTO : FALSO;
        // The preview is released while the dialog and the record still exist; then s_dlg is
        // cleared before the dialog is freed, so a late callback finds NULL and returns.
        mui_LiberaUserItem(item(dlg, DGEDPERF_IT_VISTA));
        s_vista = NULL;
        s_dlg = NULL;
        dlg_LiberaDlog(dlg);
    }
    if (recursos >= 0) res_CierraRecursos();
    // The list of the last drawing belongs to the record and is freed whatever the result.
    if (d.cotasDibujo != NULL) arr_DestruirPunteros(d.cotasDibujo, dibperf_libera_cota);
    if (ok) {
        // The copies change owner here, so they are not freed on this branch.
        arr_Destruir(*datos);
        arr_Destruir(*def_defecto);
        cad_libera(*nombre_perfil);
        *datos = d.datos;
        *def_defecto = d.def_defecto;
        *nombre_perfil = d.nombre;
    } else {
        arr_Destruir(d.datos);
        arr_Destruir(d.def_defecto);
        cad_libera(d.nombre);
    }
    if (aceptado != NULL) *aceptado = ok;
}

/* ---------------------------------------------------------------- on a series */

// The names of the series but one (USHRT_MAX: all), a new array.
static array_t *nombres_salvo(const serie_t *serie, uint16_t excepto)
{
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    for (uint16_t i = 0; i < serperf_num_perfiles(serie); i++)
        if (i != excepto) arr_AnyadirCADENA(a, serperf_nombre_perfil(serie, i));
    return a;
}

void dgedperf_edita_perfil(serie_t *serie, uint16_t indice_perfil, BOOL *cambiado)
{
    if (cambiado != NULL) *cambiado = FALSO;
    ASERTO_PUNTERO(serie);
    if (serie == NULL) return;
    ASERTO_TEXTO(indice_perfil < serperf_num_perfiles(serie), "indice_perfil < serperf_num_perfiles(serie)");
    if (indice_perfil >= serperf_num_perfiles(serie)) return;
    char *nombre = NULL;
    array_t *datos = NULL, *def = NULL;
    serperf_perfil(serie, indice_perfil, &nombre, &datos, &def);
    // The profile's own name is left out, so that accepting it unchanged is not taken for a
    // repeat.
    array_t *prohibidos = nombres_salvo(serie, indice_perfil);
    BOOL aceptado = FALSO;
    dgedperf_dialogo_perfil(serie->nombre, serie->tipo_perfil, &datos, &def, &nombre, prohibidos, &aceptado);
    if (aceptado) {
        // Deleted first and then inserted at the same index, which keeps the profile's place.
        // Inserting first would shift the old one to the next index and this call would delete the
        // new one.
        serperf_borra_perfil(serie, indice_perfil);
        serperf_inserta_perfil(serie, nombre, datos, def, indice_perfil);
    }
    arr_Destruir(prohibidos);
    // These pointers may by now hold the arrays the dialog put in place of the first ones; both
    // outcomes are freed here.
    arr_Destruir(datos);
    arr_Destruir(def);
    cad_libera(nombre);
    if (cambiado != NULL) *cambiado = aceptado;
}

void dgedperf_nuevo_perfil(serie_t *serie, uint16_t posicion, BOOL *cambiado)
{
    if (cambiado != NULL) *cambiado = FALSO;
    ASERTO_PUNTERO(serie);
    if (serie == NULL) return;
    const uint16_t n = serperf_num_perfiles(serie);
    // A position equal to the count is valid and adds the profile at the end.
    ASERTO_TEXTO(posicion <= n, "posicion <= num_perfiles");
    if (posicion > n) return;
    char *nombre = NULL;
    array_t *datos = NULL, *def = NULL;
    if (n > 0) {
        // The new profile starts as a copy of the one before it: position 3 copies profile 2, and
        // position 0 copies profile 0. An empty series has none to copy and uses the defaults of
        // its type.
        serperf_perfil(serie, posicion > 0 ? (uint16_t)(posicion - 1) : (uint16_t)0, &nombre, &datos, &def);
    } else {
        nombre = cad_duplica(NOMBRE_NUEVO);
        perdefec_perfil_por_defecto(serie->tipo_perfil, &datos, &def);
    }
    // No name is exempt, not even that of the profile copied, so the user has to change the
    // proposed name before the dialog accepts it.
    array_t *prohibidos = nombres_salvo(serie, USHRT_MAX);
    BOOL aceptado = FALSO;
    dgedperf_dialogo_perfil(serie->nombre, serie->tipo_perfil, &datos, &def, &nombre, prohibidos, &aceptado);
    if (aceptado) serperf_inserta_perfil(serie, nombre, datos, def, posicion);
    arr_Destruir(prohibidos);
    arr_Destruir(datos);
    arr_Destruir(def);
    cad_libera(nombre);
    if (cambiado != NULL) *cambiado = aceptado;
}
