// p_errores.cpp - the beam-plan errors file of a batch run (see p_errores.h).
#include "p_errores.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "dlginfo.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkftxt.h"
#include "velkidx.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigfich.h"

// Holds one errors file open from port_abre_errores to port_cierra_errores, its state kept in the
// four statics below. In between, port_informa_errores writes message lists to it and places
// copies of the job's frame and deflection files beside it. Closing decides what survives: an
// errors file left empty is deleted together with the copies. Without an open errors file,
// messages are only shown in the dialog.
#define MODULO_FUENTE "p_errores (PORTICO)"

static char *s_nombre_obra = NULL;
static char *s_nombre_fichero_errores = NULL;
static char *s_nombre_fichero_porticos = NULL;
static FILE *s_fichero_salida_errores = NULL;

static void borra_copia_porticos(const char *nombre)
{
    // The .IDX file is the sign that a copy exists; without it idx_borra is not called.
    std::string indice = std::string(nombre) + ".IDX";
    if (vdir_existe_fichero(indice.c_str())) idx_borra(nombre);
}

static void borra_flj(const char *errores)
{
    // The same name is built in copia_ficheros, the errors path with its extension changed, so
    // both must change together.
    char *flj = vdir_cambia_extension(errores, "FLJ");
    vdir_borra_fichero(flj);
    cad_libera(flj);
}

void port_abre_errores(const char *nombre_obra, const char *ruta)
{
    ASERTO_PUNTERO(nombre_obra);
    if (nombre_obra == NULL || ruta == NULL) return;
    ASERTO(s_nombre_obra == NULL && s_nombre_fichero_errores == NULL && s_nombre_fichero_porticos == NULL &&
           s_fichero_salida_errores == NULL);
    if (s_fichero_salida_errores != NULL) return;

    s_nombre_obra = cad_duplica(nombre_obra);
    s_nombre_fichero_errores = vdir_cambia_extension(ruta, "EPV");
    char *dir = vdir_directorio(ruta);
    char *base = vdir_nombre_base(nombre_obra);
    // The frame copy takes the job's base name in the errors file's folder, while the deflection
    // copy takes the errors file's own name. For a job OBRA1 and errors file PLANOS.EPV, they are
    // OBRA1 and PLANOS.FLJ.
    s_nombre_fichero_porticos = cad_duplica((std::string(dir) + base).c_str());
    cad_libera(dir);
    cad_libera(base);

    // What an earlier run left is removed first. Otherwise an old deflection copy would stay
    // beside the new errors file when this job has no deflections to copy over it.
    vdir_borra_fichero(s_nombre_fichero_errores);
    s_fichero_salida_errores = lc_fopen(s_nombre_fichero_errores, "wt", MODULO_FUENTE, __LINE__);
    borra_copia_porticos(s_nombre_fichero_porticos);
    borra_flj(s_nombre_fichero_errores);
}

void port_cierra_errores(void)
{
    if (s_fichero_salida_errores == NULL) return;
    ASERTO(s_nombre_obra != NULL && s_nombre_fichero_errores != NULL && s_nombre_fichero_porticos != NULL);
    lc_fclose(s_fichero_salida_errores);
    // The length is taken after closing, when the buffered lines have reached the file. The names
    // are still needed here, so they are freed last.
    if (vdir_longitud_fichero(s_nombre_fichero_errores) == 0) {
        vdir_borra_fichero_avisa(s_nombre_fichero_errores);
        borra_flj(s_nombre_fichero_errores);
        borra_copia_porticos(s_nombre_fichero_porticos);
    }
    cad_libera(s_nombre_obra);
    cad_libera(s_nombre_fichero_errores);
    cad_libera(s_nombre_fichero_porticos);
    s_nombre_obra = s_nombre_fichero_errores = s_nombre_fichero_porticos = NULL;
    // A NULL stream is what marks the file as closed, for port_errores_abiertos and for the next
    // port_abre_errores.
    s_fichero_salida_errores = NULL;
}

BOOL port_errores_abiertos(void) { return s_fichero_salida_errores != NULL; }

#define PORT_CATALOGO "/USR/VELK/BRALDEN/PORTICO"
#define PORT_TEXTO_TITULO 99
#define PORT_TEXTO_CABECERA 98
#define PORT_TEXTO_COPIA_FALLIDA 194   // could not copy %s to %s

static std::string texto(uint16_t n, const char *defecto)
{
    // An empty catalogue entry counts as missing. The result is a string of its own, so it does
    // not depend on the catalogue's buffer.
    const char *t = msg_texto(PORT_CATALOGO, n);
    return t != NULL && *t != '\0' ? t : defecto;
}

// The copies beside the errors file; a failed copy adds a line to lista.
static void copia_ficheros(array_t *lista)
{
    char *porticos = vig_nombre_fichero_porticos(s_nombre_obra);
    idx_copia(porticos, s_nombre_fichero_porticos);   // nothing when the job has no frame file
    cad_libera(porticos);
    // (the results folder is not made for it: a job never calculated has none)
    char *flj = opath_ruta_fichero_obra(s_nombre_obra, opath_extension_tipo(OPATH_RES), ".FLJ", FALSO);
    char *destino = vdir_cambia_extension(s_nombre_fichero_errores, "FLJ");
    if (flj != NULL && vdir_existe_fichero(flj) && !fich_copia_sustituyendo(flj, destino)) {
        char linea[1024];
        std::snprintf(linea, sizeof linea, texto(PORT_TEXTO_COPIA_FALLIDA, "No se pudo copiar %s en %s").c_str(), flj,
                      destino);
        arr_AnyadirCADENA(lista, linea);
    }
    cad_libera(flj);
    cad_libera(destino);
}

void port_informa_errores(const array_t *errores, const char *fichero_lista)
{
    if (errores == NULL || arr_GetNumElementos(errores) == 0) return;
    const std::string titulo = texto(PORT_TEXTO_TITULO, "Planos de vigas");
    const std::string cabecera = texto(PORT_TEXTO_CABECERA, "Mensajes producidos al sacar los planos de vigas:");
    const BOOL prueba = (BOOL)(std::getenv("VELKTEST") != NULL);
    if (prueba && fichero_lista != NULL && vdir_existe_fichero(fichero_lista)) vdir_borra_fichero(fichero_lista);
    // Works on a copy because errores is const and copia_ficheros may add a line. That line is
    // added before the list is written, so it reaches both the file and the dialog.
    array_t *lista = arr_Copiar(errores);
    // The errors file first: a test run ends at the warning below.
    if (s_fichero_salida_errores != NULL) {
        copia_ficheros(lista);
        ftxt_graba_lineas_fichero(lista, s_fichero_salida_errores);
        // The stream stays open until port_cierra_errores, so without this the lines could still
        // sit in its buffer when the run stops.
        std::fflush(s_fichero_salida_errores);
    }
    if (prueba) aviso_interno("SE HAN PRODUCIDO MENSAJES AL SACAR LOS PLANOS DE VIGAS", FALSO);
    di_DlogListaTextos(titulo.c_str(), cabecera.c_str(), lista, fichero_lista);
    arr_Destruir(lista);
}
