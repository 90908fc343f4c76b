// obra_fuzz.h - the empty job FZ of the suite's folder usr/VELK/FUZZ, for the
// targets of one file of a job's folders: drive C the working folder, the
// job's folder made and FZ named as the open job, once; and the suite paths
// the job's path functions give turned into the form fz_escribe takes.
// Header only.
#pragma once

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fz_gancho.h"
#include "obra.h"
#include "velkstr.h"

inline void fz_obra_fuzz_inicia(void)
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    fz_inicia();
    if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
    fz_escribe("usr/VELK/FUZZ/.carpeta", NULL, 0);   // the job's folder, where its own folders go
    vdefObra.nombre = cad_duplica("\\usr\\VELK\\FUZZ\\FZ.Q8E");
}

// A suite path ("\usr\VELK\...", freed here) as a path under drive C with
// '/' separators; "" for NULL.
inline std::string fz_ruta_relativa(char *ruta)
{
    std::string r = ruta != NULL ? ruta : "";
    if (ruta != NULL) cad_libera(ruta);
    for (char &c : r)
        if (c == '\\') c = '/';
    while (!r.empty() && r[0] == '/') r.erase(0, 1);
    return r;
}
