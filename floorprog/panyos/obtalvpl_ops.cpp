// obtalvpl_ops.cpp - the two floor-mode operations of the hollow-core module
// (see obtalvpl.h): the default hollow-core type given to picked panels and
// a boundary beam of no width entered along a picked joist.
#define MODULO_FUENTE "obtalvpl (UNIDIR)"

#include "obtalvpl.h"

#include <cstring>

#include "alvfab.h"
#include "alvplapa.h"
#include "confgce.h"
#include "dibplant.h"
#include "dlginfo.h"
#include "entrviga.h"
#include "mpa.h"
#include "obra.h"
#include "opcentor.h"
#include "panyo.h"
#include "planta.h"
#include "pvt.h"
#include "rcpopc.h"
#include "obrapath.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velknomb.h"
#include "velkstr.h"
#include "viga.h"
#include "vigueta.h"
#include "vplan.h"

// Turns picks on the floor plan into changes of the floor. Both menu rows go through seleccion,
// which wraps the floor in a typed dgen_t and passes a callback; the callback unwraps the floor
// and calls the matching one-pick function. Giving a type to a panel relies on the default key and
// on a copy of the type's file in the job. Entering a boundary beam borrows the program's current
// beam data and puts them back afterwards.
#define OBTALV_TIPO_PLANTA "struct planta_uni_t *"

static planta_uni_t *planta_de(void *datos)
{
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), OBTALV_TIPO_PLANTA))
                         : NULL;
}

static void dibuja(panyo_t *pa)
{
    if (dp_hay_pantalla()) dp_dibuja_panyo(pa);
}

// The job's data folder holding the copy of the type of key clave (new
// string): copied from its manufacturer's folder when the job does not hold
// it yet.  NULL, reported, when the job's file cannot be had.
static char *copia_en_obra(const char *clave, const obra_t *obra, array_t *fabricantes, uint16_t norma)
{
    // On success the caller owns the returned string and frees it with cad_libera.
    if (obra == NULL || obra->nombre == NULL) return NULL;
    char *fichero = cad_formato("%s.alv", clave);
    char *ruta = opath_fichero_dat(obra->nombre, fichero);
    cad_libera(fichero);
    if (ruta == NULL) return NULL;
    // A copy already in the job is used as it is; the library is consulted just when there is
    // none.
    BOOL hay = vdir_existe_fichero(ruta);
    if (!hay) {
        // An unknown manufacturer, a missing library path and a failed copy all leave hay false
        // and share the one report.
        const fabricante_t *f = alveopla_fabricante_de_alveoplaca(clave, NULL, fabricantes);
        char *biblioteca = f != NULL ? alveopla_ruta(f, clave, norma) : NULL;
        hay = biblioteca != NULL && fich_copia_sustituyendo(biblioteca, ruta);
        if (!hay) di_DlogInfo("No se pudo copiar la alveoplaca %s en la obra", clave);
        if (biblioteca != NULL) cad_libera(biblioteca);
    }
    // Cutting at the last backslash turns the file's path into its folder within the same string:
    // D\P20.alv becomes D.
    char *barra = strrchr(ruta, '\\');
    if (!hay || barra == NULL) {
        cad_libera(ruta);
        return NULL;
    }
    *barra = '\0';
    return ruta;
}

BOOL obtAlv_asigna_panyo(panyo_t *pa, uint16_t norma, struct planta_uni_t *planta)
{
    const char *clave = obtAlv_clave_defecto();
    if (pa == NULL || planta == NULL || clave == NULL || pa_abaco(pa)) return FALSO;
    obra_t *obra = pl_obra(planta);
    array_t *fabricantes = arr_CrearPunteros();
    if (!alveopla_fabricantes(fabricantes, FALSO, norma) || arr_GetNumElementos(fabricantes) == 0) {
        di_DlogInfo("No existen alveoplacas para esta norma");
        alveopla_libera_fabricantes(fabricantes);
        return FALSO;
    }
    // The file is secured before the panel is touched, so a failure here leaves the panel as it
    // was.
    char *carpeta = copia_en_obra(clave, obra, fabricantes, norma);
    const BOOL hay = carpeta != NULL;
    if (hay) {
        // Panel drawings are exclusive-or: this call wipes the old picture and must come before
        // any change, and the one after pvt_obten_viguetas draws the new state.
        dibuja(pa);
        // Cleared while the panel still has its old kind; the new kind and its data are then both
        // in place before the joists are obtained.
        mpa_limpia_panyo(pa, FALSO, planta);
        pa->tipo_panyo = PANYO_ALVEOPLACA;
        pl_asigna_hayCambios(planta, CIERTO);
        pa->datos_tipo_panyo = alvplapa_crea(clave, carpeta, norma);
        memset(pa->nombre_forjado, 0, sizeof pa->nombre_forjado);
        // One byte less than the field is copied over zeros, so the name stays terminated even if
        // the key had to be cut.
        strncpy(pa->nombre_forjado, clave, sizeof pa->nombre_forjado - 1);
        pvt_obten_viguetas(pa, planta);
        dibuja(pa);
    }
    if (carpeta != NULL) cad_libera(carpeta);
    alveopla_libera_fabricantes(fabricantes);
    return hay;
}

BOOL obtAlv_asigna_en_punto(const punto_t *punto, struct planta_uni_t *planta)
{
    if (punto == NULL || planta == NULL || obtAlv_clave_defecto() == NULL) return FALSO;
    panyo_t *pa = pa_busca_panyo_en_punto(punto, pl_panyos(planta));
    const obra_t *obra = pl_obra(planta);
    // A pick outside every panel gives a null pa, which obtAlv_asigna_panyo refuses. Without a job
    // the code comes from the defaults, but copia_en_obra then returns NULL and the panel is not
    // changed.
    return obtAlv_asigna_panyo(pa, (uint16_t)(obra != NULL ? obra->normaHorm : vdefObra.normaHorm), planta);
}

BOOL obtAlv_zuncho_en_punto(const punto_t *punto, struct planta_uni_t *planta)
{
    if (punto == NULL || planta == NULL) return FALSO;
    panyo_t *pa = pa_busca_panyo_en_punto(punto, pl_panyos(planta));
    if (pa == NULL || !pa_unidir(pa)) return FALSO;
    vigueta_t *vt = pa_vigueta_mas_proxima(punto, pa, NULL, NULL, 0);
    if (vt == NULL) return FALSO;
    // Held by value, so both ends stay fixed while the beam is being entered.
    const punto_t org = *vt_punto_origen(vt), ext = *vt_punto_extremo(vt);
    datosSeccionViga *actual = confgce_datos_viga_actual();
    // A full copy of the current beam data, written back below whether or not the first point was
    // accepted.
    const datosSeccionViga guardada = *actual;
    // Zeroed first, so nothing of the user's current beam carries over into the boundary beam.
    datosSeccionViga zuncho = {};
    zuncho.tipoViga = VTIPO_6;
    zuncho.indiceVigaPretensada = USHRT_MAX;
    zuncho.tipoVigaPretensada = USHRT_MAX;
    zuncho.datos = NULL;
    *actual = zuncho;
    dgen_t *d = dgen_crea(planta, OBTALV_TIPO_PLANTA);
    // The second point is given only when the first returned 1; otherwise the pending first point
    // is cancelled, so no half-entered beam remains.
    BOOL entrada = ev_primer_punto(NULL, NULL, d, NULL, &org) == 1;
    if (entrada) ev_segundo_punto_viga(NULL, NULL, d, NULL, &ext);
    else ev_anula_primer_punto();
    dgen_libera(&d);
    *actual = guardada;
    return entrada;
}

static void asigna(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    obtAlv_asigna_en_punto(punto, planta_de(datos));
}

static void zuncho(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    obtAlv_zuncho_en_punto(punto, planta_de(datos));
}

static int seleccion(char tecla, int opcion, struct planta_uni_t *planta, rcpselec_selecciona_t al_pulsar)
{
    // The wrapper lives for this one call; each event of the operation makes its own.
    dgen_t *d = dgen_crea(planta, OBTALV_TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, NULL, NULL, al_pulsar, NULL, NULL,
                                          NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}

int obtAlv_asignar_alveoplacas(char tecla, int opcion, struct planta_uni_t *planta)
{
    // With opcion -1 the dialog is skipped, so abandoning the operation does not ask for a type;
    // the -1 still reaches seleccion to end it.
    if (opcion != -1 && obtAlv_clave_defecto() == NULL) {
        obtAlv_selecciona_clave_defecto((uint16_t)vdefObra.normaHorm);
        if (obtAlv_clave_defecto() == NULL) return -1;
    }
    return seleccion(tecla, opcion, planta, asigna);
}

int obtAlv_meter_zuncho_limite(char tecla, int opcion, struct planta_uni_t *planta)
{
    return seleccion(tecla, opcion, planta, zuncho);
}
