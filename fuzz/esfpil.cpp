// esfpil.cpp - fuzz target of the column force reads of the job's EHP file
// (esfpil.h): one force point of a span, and the forces at a level of the
// column.  The input:
//
//   byte 0        numHipFront - 1 (hypotheses of the file, b % 4)
//   byte 1        spans of the column - 1 (b % 3); span i runs from level
//                 3i to 3i + 3
//   5 bytes each  a span's force points - 2 (b % 4) and its record base
//                 (int32)
//   byte          the level asked for: -1 + b / 20
//   the rest      the EHP file
//
// Every point of every span is read for every hypothesis, then the forces
// at each span's ends (which must be its first and last point's, bit for
// bit), its middle and the level asked for.  A read the file satisfies and
// a level that then stops is a fault.  The seeds are written by
// fz_semillas_resultados.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <unistd.h>

#include "esfpil.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "obra.h"
#include "obrapath.h"
#include "velkio.h"
#include "velkstr.h"

#define MAX_TRAMOS 3

static char *s_nombre;       // the job, whose temporary folder holds the file
static std::string s_ruta;   // the EHP file under drive C

static uint16_t s_numHip, s_numTramos;
static double s_z1[MAX_TRAMOS], s_z2[MAX_TRAMOS], s_cota;
static uint16_t s_numEsf[MAX_TRAMOS];
static int32_t s_posEsf[MAX_TRAMOS];
static bool s_leidos;   // every point read: a stop after it is a fault

static void lee(FILE *f)
{
    double a[6], b[6];
    s_leidos = false;
    for (uint16_t i = 0; i < s_numTramos; i++)
        for (uint16_t p = 0; p < s_numEsf[i]; p++)
            for (uint16_t h = 0; h < s_numHip; h++)
                if (!esfpil_lee_esfuerzos_punto(s_posEsf[i], p, h, 1.0, s_numEsf[i], s_numHip, &a[0], &a[1], &a[2],
                                                &a[3], &a[4], &a[5], f))
                    return;
    s_leidos = true;
    for (uint16_t i = 0; i < s_numTramos; i++)
        for (uint16_t h = 0; h < s_numHip; h++) {
            const struct {
                double z;
                uint16_t punto;
            } extremos[] = {{s_z1[i], 0}, {s_z2[i], (uint16_t)(s_numEsf[i] - 1)}};
            for (const auto &e : extremos) {
                fz_exige(esfpil_esfuerzos_en_cota(e.z, h, 1.0, s_numTramos, s_z1, s_z2, s_numEsf, s_posEsf, s_numHip,
                                                  &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], f) != 0,
                         "esfpil", "the forces at a span's end");
                esfpil_lee_esfuerzos_punto(s_posEsf[i], e.punto, h, 1.0, s_numEsf[i], s_numHip, &b[0], &b[1], &b[2],
                                           &b[3], &b[4], &b[5], f);
                // a column without gaps: at a level two spans share, the lower one's top
                if (i > 0 && e.punto == 0) continue;
                fz_exige(memcmp(a, b, sizeof a) == 0, "esfpil", "the forces at a span's end are not its end point's");
            }
            fz_exige(esfpil_esfuerzos_en_cota((s_z1[i] + s_z2[i]) / 2, h, 1.0, s_numTramos, s_z1, s_z2, s_numEsf,
                                              s_posEsf, s_numHip, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], f) != 0,
                     "esfpil", "the forces in the middle of a span");
            fz_exige(esfpil_esfuerzos_en_cota(s_cota, h, 1.0, s_numTramos, s_z1, s_z2, s_numEsf, s_posEsf, s_numHip,
                                              &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], f) != 0,
                     "esfpil", "the forces at the level asked for");
        }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        std::filesystem::create_directories(fz_unidad_c() + "/OBRAS");   // the job's folder
        s_nombre = cad_duplica("\\OBRAS\\ESF.Q8E");
        char *r = opath_fichero_obra_tmp(s_nombre, ".EHP");
        s_ruta = r;
        cad_libera(r);
        for (char &c : s_ruta)
            if (c == '\\') c = '/';
        while (!s_ruta.empty() && s_ruta[0] == '/') s_ruta.erase(0, 1);
        listo = true;
    }
    if (tam < 2) return 0;
    s_numHip = (uint16_t)(1 + datos[0] % 4);
    s_numTramos = (uint16_t)(1 + datos[1] % MAX_TRAMOS);
    const size_t cabecera = 2 + 5 * (size_t)s_numTramos + 1;
    if (tam < cabecera) return 0;
    for (uint16_t i = 0; i < s_numTramos; i++) {
        const uint8_t *d = datos + 2 + 5 * i;
        s_numEsf[i] = (uint16_t)(2 + d[0] % 4);
        s_posEsf[i] = (int32_t)((uint32_t)d[1] | (uint32_t)d[2] << 8 | (uint32_t)d[3] << 16 | (uint32_t)d[4] << 24);
        s_z1[i] = 3.0 * i;
        s_z2[i] = 3.0 * i + 3.0;
    }
    s_cota = -1.0 + datos[cabecera - 1] / 20.0;
    if (!fz_escribe(s_ruta.c_str(), datos + cabecera, tam - cabecera)) return 0;
    s_leidos = false;
    const bool leida = fz_lee([] {
        FILE *f = esfpil_abre_fichero_esfuerzos(s_nombre);
        lee(f);
        lc_fclose(f);
    });
    fz_exige(leida || !s_leidos, "esfpil", "the forces read stop the levels of the column");
    return 0;
}
