// capas.cpp - fuzz target of a layer table's override file (PLANTA.CAP,
// velkcapa.h): any bytes applied to the floor plans' defaults are refused
// (the table unchanged) or leave every colour within 1..250 and every layer
// name non-empty; the file written from the table, applied to fresh
// defaults, writes the same bytes again.  The environment catalog is a
// placeholder of texts "t<n>" written once on the target's drive.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "planos.h"
#include "velkcapa.h"
#include "velkconf.h"
#include "velkspy.h"

static void escribe_catalogo(void)
{
    const uint32_t n = 2400;
    std::string c;
    for (int i = 0; i < 4; i++) c += char((n >> (8 * i)) & 0xFF);
    for (uint32_t i = 0; i < n; i++) {
        const std::string t = "t" + std::to_string(i);
        c += '\0';
        c += char(t.size() & 0xFF);
        c += char(t.size() >> 8);
        c += t;
    }
    const std::filesystem::path d = fz_unidad_c() + "/usr/VELK/BRALDEN";
    std::filesystem::create_directories(d);
    std::ofstream(d / "ENTORNO.t01", std::ios::binary) << c;
}

static std::string texto(const capas_t *c)
{
    char *t = capa_texto_capas(c);
    std::string s(t);
    mem_free(t);
    return s;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static capas_t defecto;
    static bool preparada = false;
    if (!preparada) {
        fz_inicia();
        Internacional.idioma = 1;
        escribe_catalogo();
        capa_capas_por_defecto(PLANO_PLANTA, &defecto);
        preparada = true;
    }
    const std::string antes = texto(&defecto);
    capas_t c = {};
    capa_copia_capas(&c, &defecto);
    char motivo[200];
    const BOOL ok = capa_aplica_texto(reinterpret_cast<const char *>(datos), tam, &c, motivo, sizeof motivo);
    if (!ok) {
        fz_exige(texto(&c) == antes && motivo[0] != '\0', "PLANTA.CAP", "a refused file changed the table");
        capa_libera_capas(&c);
        return 0;
    }
    for (uint16_t i = 0; i < c.numGrupos; i++)
        for (uint16_t j = 0; j < c.grupos[i].numComponentes; j++) {
            const componenteCapa_t &k = c.grupos[i].componentes[j];
            fz_exige(k.color >= 1 && k.color <= CAPA_MAX_COLOR, "PLANTA.CAP", "a colour out of range applied");
            fz_exige(k.nomCapa != NULL && k.nomCapa[0] != '\0', "PLANTA.CAP", "an empty layer name applied");
        }
    const std::string primera = texto(&c);
    capa_libera_capas(&c);
    capas_t otra = {};
    capa_copia_capas(&otra, &defecto);
    const bool releida = capa_aplica_texto(primera.data(), primera.size(), &otra, motivo, sizeof motivo);
    const std::string segunda = texto(&otra);
    capa_libera_capas(&otra);
    fz_exige(releida, "PLANTA.CAP", "the file written is refused");
    fz_exige(segunda == primera, "PLANTA.CAP", "the table read back writes other bytes");
    return 0;
}
