// antigua.cpp - fuzz target of the old-format job's files (sd_a_q8w.h): the
// first byte chooses the file the rest of the input is, the archive area
// (0), the job's .CEM (1), .CON (2) or .GEN (3) file, the other files taken from a
// small job of the tests' writer; the job is brought over into a new
// record as the mode's "/ANTIGUA" does, then freed.
#include <cstdio>
#include <string>

#include "obra_comun.h"
#include "prueba_obra_antigua.h"
#include "sd_a_q8w.h"
#include "velkb2c.h"
#include "velkstr.h"

// (not the installed archive, which a new job record reads its prestressed
// options from)
#define FZ_AREA "usr/VELK/FUZZ/ARCHIVO.DAT"
#define FZ_CEM "usr/VELK/BRALDEN/VIEJA001.CEM"
#define FZ_CON "usr/VELK/BRALDEN/VIEJA001.CON"
#define FZ_GEN "usr/VELK/BRALDEN/VIEJA001.GEN"

// One group of one floor and one column.
static std::string area_valida()
{
    prueba_obra_antigua_t o;
    o.grupos = {{"", 1, 0.0, 2.0, 1.0}};
    o.plantas = {{"Baja", 3.0, 10.0, 10.0}};
    o.pilares = {{"P1", 1.0, 1.0, 0, 1, 0, 0, 0, 'C', 0, {{30, 30}}}};
    return prueba_archivo_obra_antigua(o);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 1) return 0;
    fz_obra_inicia();
    const std::string area = area_valida();
    const uint8_t que = datos[0] % 4;
    const char *otro = que == 1 ? FZ_CEM : que == 2 ? FZ_CON : FZ_GEN;
    const bool bien = que == 0 ? fz_escribe(FZ_AREA, datos + 1, tam - 1)
                               : fz_escribe(FZ_AREA, (const uint8_t *)area.data(), area.size()) &&
                                     fz_escribe(otro, datos + 1, tam - 1);
    if (!bien) return 0;
    static obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    o.nombre = cad_duplica("VIEJA001");
    o.titulo_1 = cad_duplica("Vieja");
    fz_lee([] { (void)sdq_importa_obra_antigua(&o, FALSO, "\\" FZ_AREA); },
           [] {
               if (b2c_area() != NULL) b2c_cierra_area();
           });
    obra_libera(&o);
    std::remove((fz_unidad_c() + "/" FZ_CEM).c_str());
    std::remove((fz_unidad_c() + "/" FZ_CON).c_str());
    std::remove((fz_unidad_c() + "/" FZ_GEN).c_str());
    return 0;
}
