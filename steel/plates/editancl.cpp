// editancl.cpp - a column's base plate edited from the column dialogs.
#define MODULO_FUENTE "editancl (ANCLAJE)"
#include "editancl.h"

#include <atomic>
#include <cmath>

#include "calancl.h"
#include "cont2d.h"
#include "configpl.h"
#include "datancl.h"
#include "dgdimdat.h"
#include "dlginfo.h"
#include "mui.h"
#include "piezas.h"
#include "placas.h"
#include "progreso.h"
#include "resancl.h"
#include "veassert.h"
#include "velkmsg.h"

namespace {

// Decides how the base plate of a column is edited, and keeps the plate data and its results in
// step. editancl_edita is the entry: a plate that already has results, with reactions at hand,
// goes to the registered plate editor, and the rest goes to the data dialog, after which an
// accepted change can be dimensioned. The plate editor must be registered beforehand through
// editancl_registra_editor; without one the user gets a notice and nothing changes. The registered
// editor and the notice flag are shared by all calls.
editancl_editor_t s_editor = NULL;
// exchange returns the previous value and sets the flag in one step, so the notice appears once
// per run.
std::atomic<bool> s_avisado{false};

// A missing message becomes an empty string, so callers can pass the result on without testing for
// NULL.
const char *texto(uint16_t n)
{
    const char *t = msg_texto(EDITANCL_CATALOGO, n);
    return t != NULL ? t : "";
}

BOOL es_de_hormigon(int tipo) { return tipo == DESCPIEZ_HORMIGON_RECTANGULAR || tipo == DESCPIEZ_HORMIGON_CIRCULAR; }

}  // namespace

// A later registration replaces the earlier one, and NULL brings back the notice.
void editancl_registra_editor(editancl_editor_t editor) { s_editor = editor; }

// Outside this function datos holds one alternative, placa or anclaje, as calcular_placa says.
// Both exist only while the dialog is open, so that the user can switch between them.
BOOL editancl_edita_datos(datancl_t *datos, const descpiez_t *pieza, const miembro_metalico_t *piezamet,
                          BOOL seccion_inicial, double angulo, const array_t *series, configpl_t *configuracion)
{
    ASERTO(datos != NULL && pieza != NULL && configuracion != NULL);
    if (datos == NULL || pieza == NULL || configuracion == NULL) return FALSO;
    const BOOL admite = datancl_admite_placa_anclaje(pieza, piezamet);
    double ax = 0, ay = 0, dx = 0, dy = 0;
    datancl_dimensiones_perfil(pieza, piezamet, series, seccion_inicial, &ax, &ay, &dx, &dy);
    // the dialog edits both alternatives: the missing one made for it
    if (datos->calcular_placa) {
        ASERTO(admite && datos->placa != NULL && datos->anclaje == NULL);
        datos->anclaje = datancl_crea_anchos(CIERTO, 0.0, 0.0);
    } else {
        ASERTO(datos->placa == NULL && datos->anclaje != NULL);
        datos->placa = datancl_crea_placa_por_defecto();
    }
    if (datos->placa == NULL || datos->anclaje == NULL) return FALSO;
    placa_t *pl = datos->placa;
    datancl_anclaje_t *an = datos->anclaje;
    const int clase = descpiez_tipo(pieza);
    // The contour is made for the dialog's previews and owned here, so it is released as soon as
    // the dialog returns. It stays NULL for other sections.
    Cnt2D *contorno = clase == DESCPIEZ_METALICA || clase == DESCPIEZ_GENERICA || piezamet != NULL
                          ? dibancl_contorno_seccion(pieza, piezamet, series, seccion_inicial)
                          : NULL;   // the previews' section
    // The dialog receives pointers into both alternatives and to calcular_placa, so its edits land
    // directly in datos.
    const BOOL aceptado = dgdimdat_dialogo(
        admite, contorno, ax, ay, angulo, descpiez_traspuesta(pieza), &datos->calcular_placa, &pl->indice_acero_placa,
        &pl->indice_acero_pernos, &pl->posicion_x_perfil, &pl->posicion_y_perfil, &pl->anclaje_pernos_hormigon,
        &pl->union_pernos_placa, &pl->disposicion_placa, &pl->distancia_superficie_cimentacion, an,
        &an->ancho_x_anclaje, &an->ancho_y_anclaje, configuracion);
    if (contorno != NULL) Cnt2D_Libera(contorno);
    // The flag is read again because the dialog may have changed it; the alternative not chosen is
    // freed, restoring the single one. From here pl or an points to released memory and must not
    // be used.
    if (datos->calcular_placa) {
        datancl_libera_anchos(datos->anclaje);
        datos->anclaje = NULL;
    } else {
        datancl_libera_placa(datos->placa);
        datos->placa = NULL;
    }
    return aceptado;
}

void editancl_edita_placa(const char *ref, datancl_t *datos, resancl_t *resultados, const descpiez_t *pieza,
                          const miembro_metalico_t *piezamet, array_t *series, BOOL seccion_inicial, double angulo,
                          const double *espesor_cimentacion, uint16_t indice_hormigon,
                          const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam,
                          BOOL *placa_modificada)
{
    ASERTO(placa_modificada != NULL);
    if (placa_modificada == NULL) return;
    *placa_modificada = FALSO;
    if (s_editor == NULL) {
        if (!s_avisado.exchange(true)) di_DlogInfo("%s", "Opci\xA2n no disponible en esta versi\xA2n");
        return;
    }
    s_editor(ref, datos, resultados, pieza, piezamet, series, seccion_inicial, angulo, espesor_cimentacion,
             indice_hormigon, reacciones_comb_hormigon, reacciones_comb_acerolam, placa_modificada);
}

void editancl_edita(const char *ref, datancl_t *datos, resancl_t **resultados, const descpiez_t *pieza,
                    const miembro_metalico_t *piezamet, array_t *series, BOOL seccion_inicial, double angulo,
                    configpl_t *configuracion, const double *espesor_cimentacion, uint16_t indice_hormigon,
                    const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam,
                    BOOL *modificado)
{
    BOOL cambio = FALSO, config_cambiada = FALSO;
    // Cleared before any check, so the early returns below report no change.
    if (modificado != NULL) *modificado = FALSO;
    ASERTO(pieza != NULL);
    if (pieza == NULL) return;
    const int tipo = descpiez_tipo(pieza);
    if (tipo < 0 || tipo > DESCPIEZ_GENERICA) {
        ERROR_INTERNO();
        return;
    }
    // A concrete column has no plate data to edit, so datos must be NULL and the user only gets a
    // message.
    if (es_de_hormigon(tipo)) {
        ASERTO(datos == NULL);
        di_DlogInfo("%s", texto(1));
        return;
    }
    ASERTO(datos != NULL);
    if (datos == NULL) return;
    // The reactions come as a set: with the concrete combinations, the steel ones and a place for
    // the results are required too. Without them the foundation thickness must be NULL and
    // indice_hormigon above 100.
    if (reacciones_comb_hormigon != NULL) {
        ASERTO(indice_hormigon < 100 && resultados != NULL && reacciones_comb_acerolam != NULL);
    } else {
        ASERTO(reacciones_comb_acerolam == NULL && espesor_cimentacion == NULL && indice_hormigon > 100);
    }
    BOOL posible = reacciones_comb_hormigon != NULL && resultados != NULL;
    // Settled before the dialog can change datos. A plate that is on but has no results makes
    // posible false, so it goes to the data dialog and is not dimensioned afterwards.
    if (posible && datancl_calcular_placa(datos)) posible = *resultados != NULL;
    if (datancl_calcular_placa(datos) && posible) {
        editancl_edita_placa(ref, datos, *resultados, pieza, piezamet, series, seccion_inicial, angulo,
                             espesor_cimentacion, indice_hormigon, reacciones_comb_hormigon, reacciones_comb_acerolam,
                             &cambio);
    } else {
        // the configuration is the job's, edited in place from the dialog:
        // a change there is a change of the job even when the data dialog
        // is cancelled, so that it is kept
        configpl_t *antes = configuracion != NULL ? configpl_copia(configuracion) : NULL;
        cambio = editancl_edita_datos(datos, pieza, piezamet, seccion_inicial, angulo, series, configuracion);
        config_cambiada = antes != NULL && configpl_asigna(configuracion, antes);
        if (antes != NULL) configpl_libera(antes);
        if (cambio && posible) {
            // a plate turned on is dimensioned at once
            ASERTO(*resultados == NULL);
            // Old results are released before the pointer is overwritten below, since they would
            // otherwise be lost.
            if (*resultados != NULL) {
                resancl_libera(datos, *resultados);
                *resultados = NULL;
            }
            progreso_t *p = prg_crea_sin_fichero(NULL, NULL, texto(0), 3, 20, FALSO, FALSO, FALSO);
            *resultados = calancl_calcula(pieza, piezamet, series, seccion_inicial, datos, configuracion,
                                          espesor_cimentacion, indice_hormigon, reacciones_comb_hormigon,
                                          reacciones_comb_acerolam, p);
            // The progress object may be NULL, so it is closed only when it was created.
            if (p != NULL) prg_fin(p);
        }
    }
    // A changed configuration counts even when cambio is false, as after a cancelled dialog.
    if (modificado != NULL) *modificado = cambio || config_cambiada;
}
