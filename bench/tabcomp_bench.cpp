// The comparison of a job's reinforcement tables with the installed ones at
// size: the installed beam bar tables of code 1 (bottom and the four top
// tables, normal and foundation) grown to 2,000 entries, a new job built
// from them with 40 normal beam series, so that every comparison loads an
// installed table, finds it equal and asks nothing.  Times the whole
// comparison (under 300 ms is the aim) and checks that no table changed.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "banco_unidad.h"
#include "obra.h"
#include "obramat.h"
#include "tablasob.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;

const int SERIES = 40, ENTRADAS = 2000, VUELTAS = 5;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// An installed beam bar table rewritten with ENTRADAS distinct entries over
// its first diameter: widths and depths in whole centimetres.
void agranda(const std::filesystem::path &f)
{
    std::ifstream in(f, std::ios::binary);
    std::string linea, cabecera;
    int diametro = -1;
    while (std::getline(in, linea)) {
        if (linea.find("; Numero de entradas") != std::string::npos) break;
        cabecera += linea + "\n";
        if (linea.find(";(") != std::string::npos && diametro < 0) diametro = std::stoi(linea);
    }
    in.close();
    std::ostringstream o;
    o << cabecera << ENTRADAS << "; Numero de entradas\r\n";
    for (int i = 0; i < ENTRADAS; i++) {
        char e[96];
        snprintf(e, sizeof e, " %d %d,  0 0,  0 0,  %d, %d,  %d, %d\r\n", 2 + i % 7, diametro, i % 50, i % 50 + 50,
                 i / 50, i / 50 + 100);
        o << e;
    }
    std::ofstream(f, std::ios::binary) << o.str();
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});
    for (const char *n : {"VINF", "VSCR", "VSSR", "VSCP", "VSSP", "CINF", "CSCR", "CSSR", "CSCP", "CSSP"})
        agranda(unidad.en(std::string("usr/VELK/CONFIG/") + n + "0100.N01"));
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    lista_series_vigas_t *l = &o.datosRes.VigasNormales;
    // Every further series with the steels of the first, its tables built
    // from the same installed files.
    l->serie = (serie_vigas_t *)mem_realloc(l->serie, SERIES * sizeof(serie_vigas_t));
    for (int n = l->numSeries; n < SERIES; n++) {
        serie_vigas_t *s = &l->serie[n];
        *s = l->serie[0];
        s->descripcion = cad_formato("Serie %d", n + 1);
        for (material_t *m : {&s->acero_pos_vigas, &s->acero_neg_vigas, &s->acero_montaje_vigas, &s->acero_alma_vigas,
                              &s->acero_estr_vigas})
            if (m->nombre != NULL) m->nombre = cad_duplica(m->nombre);
        obra_crea_tablas_serie_vigas(&o, s, FALSO);
    }
    l->numSeries = SERIES;

    double peor = 0;
    BOOL cambios = FALSO;
    for (int v = 0; v < VUELTAS; v++) {
        auto a = reloj::now();
        if (obra_compara_tablas(&o)) cambios = CIERTO;
        auto b = reloj::now();
        if (ms(a, b) > peor) peor = ms(a, b);
    }
    printf("Job tables against the installed ones: %d beam series, beam bar tables of %d entries\n", SERIES,
           ENTRADAS);
    printf("  whole comparison (worst of %d) %8.2f ms  (aim 300 ms)\n", VUELTAS, peor);
    printf("  tables %s\n", cambios ? "CHANGED" : "unchanged");
    obra_libera(&o);
    return cambios ? 1 : 0;
}
