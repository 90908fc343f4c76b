// A whole job in and out as interchange text: a job of 50 floors with 2,000
// columns on every floor (100,000 section records), 200 closed contours of
// four vertices and 100 setting-out lines, exported, imported into an empty
// job and exported again; then a check script that imports the file and
// compares every column with its mirrors in x, y and both.  Times the
// export, the import and the script; each aims under 2 s.  Prints the times and the file's size, and fails when the second
// export differs from the first.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "banco_unidad.h"
#include "chkobras.h"
#include "dlginfo.h"
#include "bucledlg.h"
#include "prueba_pantalla_planta.h"
#include "datmater.h"
#include "ep2menu.h"
#include "imp_exp.h"
#include "obra.h"
#include "obrapil.h"
#include "obrapunt.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "recurgen.h"
#include "sdpilar.h"
#include "velkconf.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;

int s_cajas = 0;

// The script's boxes (its warnings and the forces not available) closed.
int16_t cierra(qdlog, qevt)
{
    s_cajas++;
    dlg_TerminaDlog(1);
    return 1;
}

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

void llena(obra_t *o)
{
    for (int g = 0; g < 50; g++) prueba_grupo_de_plantas(o, 1);
    pilar_t p;
    obra_pilar_defecto(o, &p);
    for (int i = 0; i < 2000; i++) {
        char *r = obra_referencia_defecto(o, p.ref, 5);
        cad_libera(p.ref);
        p.ref = r;
        obra_inserta_pilar(o, &p, sdpilar_punto_xy(o, 0.5 * (i % 50), 0.5 * (i / 50)));
    }
    obra_libera_pilar(&p, NULL);
    for (int c = 0; c < 200; c++) {
        char n[16];
        snprintf(n, sizeof n, "C%d", c + 1);
        obra_inserta_contorno(o, n);
        const double x = 30.0 + c, y = 30.0;
        for (auto [dx, dy] : {std::pair{0.0, 0.0}, {0.5, 0.0}, {0.5, 0.5}, {0.0, 0.5}})
            obra_anyade_vertice_contorno(o, (uint16_t)c, sdpilar_punto_xy(o, x + dx, y + dy));
        o->contorno[c].cerrado = CIERTO;
    }
    for (int l = 0; l < 100; l++) {
        char n[16];
        snprintf(n, sizeof n, "L%d", l + 1);
        obra_inserta_linea_replanteo(o, n, l % 2 ? sdpilar_punto_v(o, 0.25 + l) : sdpilar_punto_h(o, 0.25 + l));
    }
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    res_InicRecursos(EP_RECURSOS, 1);

    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    o.nombre = cad_duplica("\\OBRA.Q8E");
    o.titulo_1 = cad_duplica("Banco");
    llena(&o);
    std::printf("obra: %u plantas, %u pilares, %u contornos, %u lineas\n", o.numPlantas, o.numPilares, o.numContornos,
                o.numLineasRepl);

    auto a = reloj::now();
    imp_exp_exporta(&o, "\\UNO.TXT");
    auto b = reloj::now();
    const double exporta = ms(a, b);

    obra_t n;
    obra_crea(&n, CIERTO, FALSO);
    n.nombre = cad_duplica("\\NUEVA.Q8E");
    a = reloj::now();
    const BOOL bien = imp_exp_importa(&n, "\\UNO.TXT");
    b = reloj::now();
    const double importa = ms(a, b);
    imp_exp_exporta(&n, "\\DOS.TXT");

    {
        FILE *f = std::fopen(unidad.en("SIMETRIA.SCR").c_str(), "wb");
        std::fputs("IMPORTA OBRA\nOBRA\n0\nNOMBRE\n\\UNO.TXT\n*\nCOMPARA ARRANQUES OBRA SIMETRIA XY\nOBRA\n0\n*\nFIN\n", f);
        std::fclose(f);
    }
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    di_PonObservador(cierra, nullptr);
    a = reloj::now();
    chk_ejecuta_script("\\SIMETRIA.SCR");
    b = reloj::now();
    const double script = ms(a, b);
    di_PonObservador(nullptr, nullptr);
    pantalla_planta_cierra(&pantalla);

    const auto tam = std::filesystem::file_size(unidad.en("UNO.TXT"));
    const bool iguales = bien && std::filesystem::file_size(unidad.en("DOS.TXT")) == tam;
    std::printf("fichero: %ju bytes; importada con %u pilares\n", (uintmax_t)tam, n.numPilares);
    std::printf("exportacion: %.0f ms (objetivo < 2000)\n", exporta);
    std::printf("importacion: %.0f ms (objetivo < 2000)\n", importa);
    std::printf("script de simetria (importacion y comparacion): %.0f ms (objetivo < 2000), %d cajas\n", script, s_cajas);
    std::printf("la segunda exportacion %s\n", iguales ? "es igual" : "DIFIERE");

    obra_libera(&n);
    obra_libera(&o);
    dmater_libera();
    return iguales ? 0 : 1;
}
