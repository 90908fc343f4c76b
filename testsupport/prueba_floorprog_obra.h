// prueba_floorprog_obra.h - the drive and the job the floor program's shell
// tests start from (header only; the test defines VELK_UNIDAD_CONSTRUIDA and
// links velk_prueba_trabex).
#pragma once

#include <filesystem>
#include <system_error>

#include "obra.h"
#include "planta.h"
#include "plantesp.h"
#include "progvar.h"
#include "prueba_trabex.h"
#include "textuni.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

// Into the drive at raiz the fonts and resources of the build's drive; the
// floor program's catalog and texts; the fixture job written as obra (no
// panels), and vdefObra left a new empty job.  False when the job could not
// be written.
inline bool prueba_fp_unidad_con_obra(const std::filesystem::path &raiz, const char *obra)
{
    std::error_code ec;
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C", raiz,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          ec);
    msg_selecciona_catalogo(UNI_RECURSOS_UNIDIR, 1);
    progEje = PUNIDIR;
    tu_carga(TU_NOMBRE_UNI, 0);
    vdir_crea_directorios_de_fichero(obra);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    const bool escrita = prueba_trabex_escribe(obra, FALSO);
    obra_libera(&vdefObra);
    obra_crea(&vdefObra, CIERTO, FALSO);
    return escrita;
}

// vdefObra named \OBRAS\CASA.Q8E with its group files, and the floor-group
// selector holding a new empty floor of every group, as in the floor
// program; grupos[g] gets the floor of group g (numGrupos + 1 of them).
inline void prueba_fp_grupos_en_selector(planta_uni_t **grupos)
{
    vdefObra.nombre = cad_duplica("\\OBRAS\\CASA.Q8E");
    vdefObra.titulo_1 = cad_duplica("Casa");
    char carpeta[VELK_MAX_PATH];
    vdir_ruta_sistema("\\OBRAS", carpeta, sizeof carpeta);
    std::filesystem::create_directories(carpeta);
    vdef_crea_ficheros_grupos();
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    ple_grupo_numero(0);
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        ple_borra_grupo(g);
        grupos[g] = pl_crea(NULL, NULL, NULL, "G", 1, 0.0, 0.3, NULL, NULL, NULL, l_crear(), g, &vdefObra);
        ple_asigna_grupo(grupos[g], g);
    }
}
