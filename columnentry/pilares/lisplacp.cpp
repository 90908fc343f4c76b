// lisplacp.cpp - the base-plate listing (lisplacp.h).
#define MODULO_FUENTE "lisplacp (VU2DAV)"
#include "lisplacp.h"

#include "dialogos.h"
#include "dlginfo.h"
#include "dlgscrol.h"
#include "obrapath.h"
#include "obrapil.h"
#include "recurgen.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "piezas.h"
#include "pilares.h"
#include "veassert.h"

// Writes the base-plate parts of a listing and sums plate and bolt weights per floor, leaving the
// grouping, tables and weights to registered functions. A listing creates a group, adds the
// columns that have floors, prints the requested parts and releases the group. The stand-alone
// listing asks for the parts first, then writes a temporary file, shows it and deletes it. The
// services are module state, so they have to be registered before tables or weights can appear.
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"
#define UNIDIR "/usr/VELK/BRALDEN/UNIDIR"

static lisplacp_servicios_t s_servicios;

void lisplacp_registra_servicios(const lisplacp_servicios_t *servicios)
{
    // The struct is copied, so the caller's may go away afterwards. NULL leaves the slots empty,
    // which brings back the message for an absent grouping.
    s_servicios = servicios != NULL ? *servicios : lisplacp_servicios_t{};
}

static BOOL hay_arranque_metalico(const obra_t *obra)
{
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        const pilar_t *pil = &obra->pilar[p];
        // Only the first floor's piece counts, since that is where a base plate would sit. The
        // floor count is tested first because planta[0] is read next.
        if (pil->numPlantas > 0 && descpiez_tipo(pil->planta[0].pieza) == DESCPIEZ_METALICA) return CIERTO;
    }
    return FALSO;
}

void lisplacp_lista_placas(listado_t *listado, const char *titulo, obra_t *obra, BOOL anclajes, BOOL placas,
                           BOOL materiales)
{
    ASERTO_TEXTO(listado != NULL, "(listado) != NULL");
    ASERTO_TEXTO(obra != NULL, "(obra) != NULL");
    if (listado == NULL || obra == NULL) return;
    // crea stands for the whole grouping: once it is set, the other slots used below are called
    // without a check, so they must be registered together with it.
    if (s_servicios.crea == NULL) {
        if (hay_arranque_metalico(obra)) vlist_escribe_linea(listado, NO_DISPONIBLE);
        return;
    }
    grupancl_t *g = s_servicios.crea();
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        const pilar_t *pil = &obra->pilar[p];
        if (pil->numPlantas == 0) continue;
        // The results are optional, so a column not yet calculated still joins the group, with
        // NULL in their place.
        s_servicios.anyade_pilar(g, pil->ref, pil->planta[0].pieza, obra_armado_pilar(pil), pil->dat_placa_anclaje,
                                 pil->result != NULL ? pil->result->res_placa_anclaje : NULL,
                                 obra->datosRes.series_perfiles);
    }
    // The title waits until the columns are in the group, because only then can hay_anclajes tell
    // whether there is anything to put under it.
    if (titulo != NULL && s_servicios.hay_anclajes(g)) vlist_linea_subrayada(listado, VELKLIST_IZQUIERDA, titulo);
    if (anclajes) s_servicios.lista_anclajes(listado, g);
    if (placas) s_servicios.lista_placas(listado, g);
    if (materiales) s_servicios.lista_materiales(listado, g);
    s_servicios.libera(g);
}

// Adds the plate or the bolt weight of the columns whose first floor is planta. A column without a
// result is reported and adds nothing, and an unregistered weight slot leaves the sum at 0.
static double peso_planta(obra_t *obra, uint16_t planta, BOOL pernos)
{
    double suma = 0.0;
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        const pilar_t *pil = &obra->pilar[p];
        if (pil->primeraPlanta != planta) continue;
        ASERTO_TEXTO(pil->result != NULL, "(pilar->result) != NULL");
        if (pil->result == NULL || pil->numPlantas == 0) continue;
        const resancl_t *r = pil->result->res_placa_anclaje;
        if (pernos) {
            if (s_servicios.peso_pernos != NULL) suma += s_servicios.peso_pernos(pil->dat_placa_anclaje, r);
        } else if (s_servicios.peso_placa != NULL) {
            suma += s_servicios.peso_placa(pil->planta[0].pieza, obra->datosRes.series_perfiles,
                                           pil->dat_placa_anclaje, r);
        }
    }
    return suma;
}

double lisplacp_peso_placas_planta(obra_t *obra, uint16_t planta) { return peso_planta(obra, planta, FALSO); }

double lisplacp_peso_pernos_planta(obra_t *obra, uint16_t planta) { return peso_planta(obra, planta, CIERTO); }

BOOL lisplacp_opciones(BOOL *anclajes, BOOL *placas, BOOL *materiales)
{
    BOOL *flags[3] = {anclajes, placas, materiales};
    char *titulo = cad_duplica(msg_texto(UNIDIR, 1433));
    char *etiquetas[3];
    // Texts 1434, 1435 and 1436 label the three boxes in the order of flags. They are duplicated
    // so they stay valid through the later message calls and are freed after the box closes.
    for (int k = 0; k < 3; k++) etiquetas[k] = cad_duplica(msg_texto(UNIDIR, (uint16_t)(1434 + k)));
    const char *opciones[3] = {etiquetas[0], etiquetas[1], etiquetas[2]};
    int estados[3];
    for (int k = 0; k < 3; k++) estados[k] = *flags[k] ? 1 : 0;
    const int16_t idioma = res_GetIdiomaDefecto();
    const char *botones[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};
    const int16_t r = di_DlogGeneral(titulo, 2, "%s", 2, botones, 3, _CajaChequeo, opciones, estados, FALSO, " ");
    cad_libera(titulo);
    for (char *e : etiquetas) cad_libera(e);
    if (r != 0) return FALSO;   // cancelled
    // Reached only on acceptance, so cancelling leaves the caller's flags as they were. Accepting
    // with no box ticked does clear them, and the function then returns FALSO.
    for (int k = 0; k < 3; k++) *flags[k] = estados[k] != 0 ? CIERTO : FALSO;
    return *anclajes || *placas || *materiales;
}

void lisplacp_listado(obra_t *obra)
{
    BOOL anclajes = CIERTO, placas = CIERTO, materiales = CIERTO;
    if (!lisplacp_opciones(&anclajes, &placas, &materiales)) return;
    char *ruta = opath_fichero_tmp(obra->nombre, "LISTADO.TMP");
    char *nombre = opath_fichero_tmp(obra->nombre, msg_texto("/usr/VELK/BRALDEN/ENTORNO", 766));
    char *titulo = cad_duplica(msg_texto(UNIDIR, 1433));
    listado_t *l = vlist_abre_listado(ruta, 0);
    vlist_cabecera(l, titulo, NULL, obra->titulo_1, obra->titulo_2, 0);
    vlist_pie_vacio(l);
    // No title is passed because the page header already carries it.
    lisplacp_lista_placas(l, NULL, obra, anclajes, placas, materiales);
    // The listing has to be closed before the scrolling box opens its file, and the file may be
    // deleted only once the box has returned.
    vlist_cierra_listado(l);
    di_DlogEditScroll(titulo, NULL, ruta, nombre);
    vdir_borra_fichero(ruta);
    cad_libera(titulo);
    cad_libera(ruta);
    cad_libera(nombre);
}
