// obra_comun.h - the job of the job and floor fuzz targets: the example job
// of the build's drive, opened as the floor program opens it (velkpln does
// the same), with one of its files replaced by the input.
//
// The example job lives in \usr\VELK\Q8W\DATOS: EJEMPLO.Q8E, the main job
// file, and EJEMPLO.DAT\, the folder of its group files, DATOS.OBR and the
// side files.  fz_obra_inicia copies the folder from the build's drive once
// and selects the floor program's catalog, as velkpln does.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "combinac.h"
#include "datosobr.h"
#include "fobra.h"
#include "fz_gancho.h"
#include "obra.h"
#include "progvar.h"
#include "textuni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkmsg.h"

#define FZ_OBRA "EJEMPLO"
// The job by its full path, as the program names the open job to the readers
// of its folders (a bare name would be a folder of the working directory).
#define FZ_RUTA_OBRA "\\usr\\VELK\\Q8W\\DATOS\\EJEMPLO"
#define FZ_CARPETA_OBRA "usr/VELK/Q8W/DATOS/EJEMPLO.DAT/"
#define FZ_FICHERO_OBRA "usr/VELK/Q8W/DATOS/EJEMPLO.Q8E"

inline void fz_obra_inicia(void)
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    fz_copia_de_la_unidad("usr/VELK");
    conf_lee_internacional(NULL);
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, (int16_t)(Internacional.idioma > 0 ? Internacional.idioma : 1));
}

// Opens the job as the program does; NULL when it could not be read (the
// reader then ended the read, and fz_lee answers false).
inline obra_uni_t *fz_obra_abre(void)
{
    char nombre[16] = FZ_OBRA;
    obra_crea(&vdefObra, CIERTO, CIERTO);
    return vdef_abre_obra(nombre, NULL, NULL, NULL);
}

// What a refused read of the job leaves in the job module.
inline void fz_obra_limpia(void)
{
    obra_olvida_fichero();
    cmb_Cierra();   // the job's combination library, opened by obra_crea, before its file is taken back
}

inline void fz_obra_cierra(obra_uni_t *ob)
{
    if (ob != NULL) obu_libera(ob);
    obra_libera(&vdefObra);
}
