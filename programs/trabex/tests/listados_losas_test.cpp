// The slab result listings of the floor mode's listings box on the example
// job calculated whole: TRABEX run on group 3, the node displacements or
// forces chosen in the box, the floor range accepted as offered (per
// hypothesis, or the envelope over the job's combinations), the listing
// printed from the listing box on the file it offers (ENTORNO's 766 in the
// job's temporary folder), and its values checked by hand against the slab
// results files LS.des and LS.esf; the displacements and forces rows on
// X11 too.
//
// Hand figure: real static hypothesis k of a floor is the solver's
// hypothesis indiceH[k] times coefH[k] (the job slab header); the node's
// three displacements are listed x 1000 (mm and mrad).  LS.des holds, for
// node r of mesh m on floor p of its group of F floors, the block
// primerRegistroPlantasMalla[m] + F r + p of NH x 3 doubles; LS.esf the
// same blocks of NH x 5 floats.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "camino_trabex.h"
#include "prueba_calculo_compartido.h"
#include "losals.h"
#include "losarcom.h"
#include "plat_entrada.h"
#include "velkconf.h"
#include "ventanas_sesion.h"

namespace {


// The line of t holding every piece, in order; "" when none does.
std::string linea_con(const std::string &t, const std::vector<std::string> &piezas)
{
    size_t i = 0;
    while (i < t.size()) {
        size_t f = t.find('\n', i);
        if (f == std::string::npos) f = t.size();
        const std::string l = t.substr(i, f - i);
        size_t p = 0;
        bool todas = true;
        for (const std::string &s : piezas) {
            p = l.find(s, p);
            if (p == std::string::npos) {
                todas = false;
                break;
            }
            p += s.size();
        }
        if (todas) return l;
        i = f + 1;
    }
    return "";
}

std::string cuatro(double v)
{
    char b[32];
    snprintf(b, sizeof b, "%.4f", v);
    return b;
}

// The box's rows on the calculated example, from 0: the job data, the
// beam envelope sheets, the beam listing, the beam measurement, the joists,
// the label sheets, the label listing, the slab meshes (the calculation
// gives the floors' panels their meshes' numbers), then the slab results.
constexpr int16_t FILA_DESPLAZAMIENTOS = 8, FILA_ESFUERZOS = 9;

class ListadosLosasEjemplo : public CaminoTrabex {
protected:
    lc_datos_losas_t d{};
    bool hay_datos = false;
    std::string mensajes;   // the listing run's

    void TearDown() override
    {
        if (hay_datos) lc_libera_datos_losas(&d);
        CaminoTrabex::TearDown();
    }

    // The example calculated whole from TRABEX, its slab header read back.
    void calcula_la_obra()
    {
        // once a test run: the tests after the first take the calculated drive
        ASSERT_TRUE(prueba_calculo_compartido(unidad, "listados_losas_ejemplo", [this] {
            GuionSesion c = guion_calcula();
            c.cierra().clic_aceptar(-1);
            ResultadoSesion r = corre_lanzador(c, "headless", true);
            EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
            return r.codigo == 0;
        }));
        ASSERT_NE(registro().find("/vestrin,0,/quellin,0,"), std::string::npos) << registro();
        ASSERT_TRUE(lc_comprueba_version_ls(OBRA_CAMINO, 1));
        for (const char *e : {"ali", "idx", "des", "esf", "cua"}) ASSERT_TRUE(lc_existe_fichero_ls(OBRA_CAMINO, e)) << e;
        lc_fichero_ls_t *ali = lc_abre_fichero_ls(OBRA_CAMINO, "ali", "rb"), *idx = lc_abre_fichero_ls(OBRA_CAMINO, "idx", "rb");
        ASSERT_TRUE(ali && idx);
        hay_datos = lc_lee_datos_losas(ali, idx, &d);
        lc_cierra_fichero_ls(ali);
        lc_cierra_fichero_ls(idx);
        ASSERT_TRUE(hay_datos);
        ASSERT_EQ(d.numMallas, 2u);
    }

    // TRABEX on group 3: row `fila` of the listings box, the floor range
    // accepted as offered (the per-hypothesis box ticked unless asked not), the listing
    // printed on the file its box offers, the box left; the printed text.
    std::string lista(int16_t fila, bool porHipotesis = true, const char *ventanas = "headless")
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(11, 41).clic_item(-1, fila);
        if (porHipotesis) g.clic_item(4155, 6);    // every floor, by hypothesis
        g.clic_aceptar(4155);
        g.clic_aceptar(-1);                        // the listing box: printed on its file
        g.clic_aceptar(-1);                        // the listings box again: left
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        ResultadoSesion r =
            prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:3"}, {ERRORES, MENSAJES}, ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        mensajes = r.ficheros[MENSAJES];
        // the listing's work file is gone
        for (auto &e : std::filesystem::directory_iterator(datos / "EJEMPLO.TMP"))
            EXPECT_NE(e.path().filename().string().rfind("LN", 0), 0u) << e.path();
        return UnidadPrueba::lee(datos / "EJEMPLO.TMP" / "EFSEGORD.TMP");
    }
    // The displacements listing t per hypothesis: for the first slab node
    // (r = 0) of every mesh, on each floor of its group, the row of
    // hypothesis k + 1 holds its three values.
    void comprueba_desplazamientos(const std::string &t)
    {
        ASSERT_NE(t.find("Desplazamientos de los nudos de las losas"), std::string::npos) << t;
        EXPECT_NE(t.find("Desplazamientos en mm y giros en mil"), std::string::npos) << t;
        const std::string des = UnidadPrueba::lee(datos / "EJEMPLO.TMP" / "LS.des");
        const size_t NH = (size_t)d.numHipotesisFrontEstaticas + d.numModos;
        for (uint16_t m = 0; m < d.numMallas; m++) {
            uint16_t grupo = 0;
            while (grupo + 1u < d.numDeGrupos && d.numMallasGrupo[grupo + 1] <= m) grupo++;
            const uint16_t F = (uint16_t)(d.numPlantasGrupo[grupo + 1] - d.numPlantasGrupo[grupo]);
            ASSERT_GE(F, 1u);
            for (uint16_t p = 0; p < F; p++) {
                const size_t bloque = d.primerRegistroPlantasMalla[m] + p;   // F r + p, r = 0
                ASSERT_LE((bloque + 1) * NH * 24, des.size());
                for (uint16_t k = 0; k < d.numHipotesisRealEstaticas; k++) {
                    double v[3];
                    memcpy(v, des.data() + (bloque * NH + d.indiceH[k]) * 24, sizeof v);
                    char hip[16];
                    snprintf(hip, sizeof hip, "\xB3%2u\xB3", (unsigned)(k + 1));
                    const std::vector<std::string> esperado = {hip, cuatro(1000.0 * (v[0] * d.coefH[k])) + "\xB3",
                                                               cuatro(1000.0 * (v[1] * d.coefH[k])) + "\xB3",
                                                               cuatro(1000.0 * (v[2] * d.coefH[k])) + "\xB3"};
                    EXPECT_NE(linea_con(t, esperado), "")
                        << "malla " << m << " grupo " << grupo << " planta " << p << " hipotesis " << k + 1 << ": "
                        << esperado[1] << " " << esperado[2] << " " << esperado[3];
                }
            }
        }
    }
};

TEST_F(ListadosLosasEjemplo, LosDesplazamientosDeLosNudosSeListanPorHipotesis)
{
    ASSERT_NO_FATAL_FAILURE(calcula_la_obra());
    comprueba_desplazamientos(lista(FILA_DESPLAZAMIENTOS));
}

// The same listing from a session on the X11 display, and the forces' row
// there with its title.
class ListadosLosasVentanas : public ListadosLosasEjemplo, public ::testing::WithParamInterface<const char *> {};

TEST_P(ListadosLosasVentanas, LasFilasDeLosListadosDeLosas)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(calcula_la_obra());
    comprueba_desplazamientos(lista(FILA_DESPLAZAMIENTOS, true, GetParam()));
    const std::string t = lista(FILA_ESFUERZOS, true, GetParam());
    EXPECT_NE(t.find("Esfuerzos en los nudos de las losas"), std::string::npos) << t;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, ListadosLosasVentanas, ::testing::Values("x11"));

// The forces of the same nodes, row after the displacements: LS.esf holds
// the same blocks of NH x 5 floats (shears X, Y, moments X, Y, XY), listed
// per hypothesis in t/m and m t/m, x 9.81 in kN when the drive's unit
// system is the second.
TEST_F(ListadosLosasEjemplo, LosEsfuerzosDeLosNudosSeListanPorHipotesis)
{
    ASSERT_NO_FATAL_FAILURE(calcula_la_obra());
    const std::string t = lista(FILA_ESFUERZOS);
    ASSERT_NE(t.find("Esfuerzos en los nudos de las losas"), std::string::npos) << t;
    conf_lee_internacional(NULL);
    const bool kN = Internacional.sistema_unidades == 2;
    EXPECT_NE(t.find(kN ? "Cortantes en kN/m y momentos en m" : "Cortantes en t/m y momentos en m"), std::string::npos) << t;
    const double factor = kN ? 9.81 : 1.0;

    const std::string esf = UnidadPrueba::lee(datos / "EJEMPLO.TMP" / "LS.esf");
    const size_t NH = (size_t)d.numHipotesisFrontEstaticas + d.numModos;
    for (uint16_t m = 0; m < d.numMallas; m++) {
        uint16_t grupo = 0;
        while (grupo + 1u < d.numDeGrupos && d.numMallasGrupo[grupo + 1] <= m) grupo++;
        const uint16_t F = (uint16_t)(d.numPlantasGrupo[grupo + 1] - d.numPlantasGrupo[grupo]);
        ASSERT_GE(F, 1u);
        for (uint16_t p = 0; p < F; p++) {
            const size_t bloque = d.primerRegistroPlantasMalla[m] + p;
            ASSERT_LE((bloque + 1) * NH * 20, esf.size());
            for (uint16_t k = 0; k < d.numHipotesisRealEstaticas; k++) {
                float v[5];
                memcpy(v, esf.data() + (bloque * NH + d.indiceH[k]) * 20, sizeof v);
                char hip[16];
                snprintf(hip, sizeof hip, "\xB3%2u\xB3", (unsigned)(k + 1));
                std::vector<std::string> esperado = {hip};
                for (float c : v) esperado.push_back(cuatro(factor * ((double)c * d.coefH[k])) + "\xB3");
                EXPECT_NE(linea_con(t, esperado), "") << "malla " << m << " grupo " << grupo << " planta " << p
                                                      << " hipotesis " << k + 1 << ": " << esperado[1] << " "
                                                      << esperado[4];
            }
        }
    }
}

// The envelope over the job's displacement combinations: each node's three
// rows are there with a value in every column, the range is the maximum
// less the minimum, and the combinations are taken without a warning (the
// table's columns are the job's real hypotheses).
TEST_F(ListadosLosasEjemplo, LaEnvolventeDeDesplazamientosSeCombinaSinAvisos)
{
    ASSERT_NO_FATAL_FAILURE(calcula_la_obra());
    const std::string t = lista(FILA_DESPLAZAMIENTOS, false);
    EXPECT_EQ(mensajes.find("no se combinan"), std::string::npos) << mensajes.substr(0, 2000);
    size_t filas = 0, i = 0;
    while ((i = t.find("M\xA0ximo", i)) != std::string::npos) {
        const size_t fin = t.find('\n', i);
        double mx[3], mn[3], df[3];
        char c[3];
        ASSERT_EQ(sscanf(t.c_str() + i, "M\xA0ximo %c%lf%c%lf%c%lf", &c[0], &mx[0], &c[1], &mx[1], &c[2], &mx[2]), 6)
            << t.substr(i, fin - i);
        const size_t j = t.find("M\xA1nimo", fin), k = t.find("Diferencia", fin);
        ASSERT_TRUE(j != std::string::npos && k != std::string::npos && j < k);
        ASSERT_EQ(sscanf(t.c_str() + j, "M\xA1nimo %c%lf%c%lf%c%lf", &c[0], &mn[0], &c[1], &mn[1], &c[2], &mn[2]), 6);
        ASSERT_EQ(sscanf(t.c_str() + k, "Diferencia %c%lf%c%lf%c%lf", &c[0], &df[0], &c[1], &df[1], &c[2], &df[2]), 6);
        for (int n = 0; n < 3; n++) {
            EXPECT_LE(mn[n], mx[n]);
            EXPECT_NEAR(df[n], mx[n] - mn[n], 1.5e-4);
        }
        filas++;
        i = fin;
    }
    EXPECT_GT(filas, 0u) << t.substr(0, 3000);
}

}  // namespace
