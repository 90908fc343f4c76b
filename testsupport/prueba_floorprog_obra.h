// prueba_floorprog_obra.h - the drive and the job the floor program's shell
// tests start from (header only; the test defines VELK_UNIDAD_CONSTRUIDA and
// links velk_prueba_trabex).
#pragma once

#include <filesystem>
#include <system_error>

#include "obra.h"
#include "progvar.h"
#include "prueba_trabex.h"
#include "textuni.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkmsg.h"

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
