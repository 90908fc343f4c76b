// A cancel while the slab hand-over is read, inside the step frame as the
// slab model program runs: the reader asks before every slab and every
// load block, a cancel ends the step with code 4 and no reason, and every
// file the step was writing is left as it was before the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "lcrechazo.h"
#include "losacont.h"
#include "losals.h"
#include "paso.h"
#include "prueba_graba_prulos.h"
#include "prueba_informes.h"
#include "prueba_unidad.h"
#include "salpaso.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

const char *const PRULOS = "/usr/VELK/BRALDEN/PRULOS.TMP";
const char *const ELEMENTO = "/usr/VELK/FRONT/ELEMENTO.PRV";
const char *const OBRA = "/obra/OBRA.Q8E";
const paso_programa_t s_programa = {"dorvale", 0};

int s_cancelaEn = -1;   // the ask that answers a cancel (-1: none)
int s_preguntas = 0;

BOOL cancela(void *) { return s_preguntas++ == s_cancelaEn ? CIERTO : FALSO; }
[[noreturn]] void fin(int codigo, const char *texto) { paso_fracasa_con(paso_actual(), codigo, "%s", texto); }

void escribe_salida(paso_t *paso, const char *final, const char *contenido)
{
    const char *tmp = sp_anyade(paso_salidas(paso), final, SP_ANTES);
    if (tmp == NULL) std::abort();
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(tmp, sistema, sizeof sistema);
    UnidadPrueba::escribe(sistema, contenido);
}

// The slab model program's first steps: its outputs begun in the frame's
// set (the solver file it appends to, a job slab file), then the reading.
int trabajo(paso_t *paso)
{
    escribe_salida(paso, ELEMENTO, "de TAKRA y de las losas");
    char *ali = lc_nombre_fichero_ls(OBRA, "ali");
    escribe_salida(paso, ali, "mallas nuevas");
    cad_libera(ali);
    lc_opciones_prulos_t op;
    lc_opciones_prulos(&op);
    op.idioma = 0;
    op.norma = 1;
    op.cancelado = cancela;
    lc_pon_fin_rechazo(fin);
    char ruta[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(PRULOS, ruta, sizeof ruta);
    FILE *f = std::fopen(ruta, "rb");
    if (f == NULL) std::abort();
    lc_prulos_t p;
    lc_lee_prulos(f, "PRULOS.TMP", &op, &p);
    std::fclose(f);
    std::fprintf(stderr, "leida con %d preguntas\n", s_preguntas);
    paso_confirma(paso);
    return PASO_FIN_BIEN;
}

[[noreturn]] void corre(int cancelaEn)
{
    s_cancelaEn = cancelaEn;
    s_preguntas = 0;
    char nombre[] = "dorvale";
    char *argv[] = {nombre, NULL};
    std::exit(paso_main(1, argv, &s_programa, trabajo));
}

class Cancelacion : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        internacional_t conf;
        conf_lee_internacional(&conf);
        conf.idioma = 1;   // the language of the compiled catalogs
        conf_graba_internacional(&conf);
        std::filesystem::create_directories(unidad.en("obra"));
        // Two groups: a mesh of three slabs (two calculated, with their load
        // blocks) and a mesh of one.  Asks: the three slabs, their two load
        // blocks, then the second mesh's slab and its load block: 7.
        pgp_fichero_t f;
        f.hipotesis = {"1"};
        pgp_grupo_t g1;
        pgp_malla_t &m = g1.mallas[0];
        m.numdelosas_de_calculo = 2;
        m.losas.resize(3);
        m.losas[1].contornos = {{{5, 12, 'E', 0}, {11, 12, 'E', 0}, {11, 14, 'E', 0}, {5, 14, 'E', 0}}};
        m.losas[2].es_de_la_malla = 0;
        m.losas[2].tipo = 'U';
        for (pgp_losa_t &l : m.losas) l.cargas.resize(1);
        m.losas[0].cargas[0].puntuales = {{2.0, 7.0, 7.0}};
        pgp_grupo_t g2;
        g2.cotas = {6.0};
        g2.mallas[0].losas[0].cargas.resize(1);
        f.grupos = {g1, g2};
        texto_ = prueba_graba_prulos(f);
        UnidadPrueba::escribe(unidad.en(PRULOS + 1), texto_);
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/ELEMENTO.PRV"), "de TAKRA");
        char *ali = lc_nombre_fichero_ls(OBRA, "ali");
        char sistema[VDIR_MAX_RUTA_SISTEMA];
        vdir_ruta_sistema(ali, sistema, sizeof sistema);
        cad_libera(ali);
        ali_ = sistema;
        UnidadPrueba::escribe(ali_, "mallas del calculo anterior");
    }
    // Every file of the folders the step writes in, with its bytes.
    std::map<std::string, std::string> ficheros() const
    {
        std::map<std::string, std::string> r;
        for (const std::filesystem::path &d : {unidad.en("usr/VELK/FRONT"), std::filesystem::path(ali_).parent_path(),
                                               unidad.en("usr/VELK/BRALDEN"), unidad.en("usr/VELK/TEMPORAL")})
            if (std::filesystem::exists(d))
                for (const auto &e : std::filesystem::directory_iterator(d))
                    if (e.is_regular_file()) r[e.path().string()] = UnidadPrueba::lee(e.path());
        return r;
    }
    std::string texto_, ali_;
};

TEST_F(Cancelacion, UnaCancelacionAMitadDeLaLecturaTerminaComoElMarcoYNoCambiaNingunFichero)
{
    EntornoPrueba test("VELKTEST", "1");
    const auto antes = ficheros();
    struct caso_t {
        const char *que;
        int pregunta;
    } casos[] = {{"la primera losa", 0}, {"la losa no calculada", 2}, {"un bloque de cargas", 3},
                 {"la losa del segundo grupo", 5}, {"el ultimo bloque de cargas", 6}};
    for (const caso_t &c : casos) {
        EXPECT_EXIT(corre(c.pregunta), ::testing::ExitedWithCode(PASO_FIN_ERROR), "") << c.que;
        EXPECT_EQ(ficheros(), antes) << c.que;   // no temporary left, no .ERR reason, nothing renamed
    }
    // Asked 7 times, never cancelled: the set is committed.
    EXPECT_EXIT(corre(-1), ::testing::ExitedWithCode(PASO_FIN_BIEN), "leida con 7 preguntas");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/ELEMENTO.PRV")), "de TAKRA y de las losas");
    EXPECT_EQ(UnidadPrueba::lee(ali_), "mallas nuevas");
}

}   // namespace
