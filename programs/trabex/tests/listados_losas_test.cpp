// The slab result listings of the floor mode's listings box on the example
// job calculated whole: TRABEX run on group 3, the node displacements or
// forces chosen in the box, the floor range accepted as offered (per
// hypothesis, or the envelope over the job's combinations), the listing
// printed from the listing box on the file it offers (ENTORNO's 766 in the
// job's temporary folder), and its values checked by hand against the slab
// results files LS.des and LS.esf; the displacements and forces rows on
// X11 too.  The rectangular-slab data row, offered for the concrete codes
// of rectangular slabs alone, on the example switched to one of them
// before it is calculated, checked against the meshes' LLR files.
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
#include "fobra.h"
#include "prueba_calculo_compartido.h"
#include "losals.h"
#include "llrec.h"
#include "losalist.h"
#include "losarcom.h"
#include "obranom.h"
#include "ope.h"
#include "progvar.h"
#include "textuni.h"
#include "prueba_fp_grupos.h"
#include "oplistad.h"
#include "plat_entrada.h"
#include "velkconf.h"
#include "velkmsg.h"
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

// The rectangular-slab data row: the example switched to concrete code 6
// through the job's own writer, then calculated whole from TRABEX; the
// row found in the box's own list by its text (the replay picks a row by
// its place), its listing checked against the meshes' LLR<mesh>.DAT files
// read here byte by byte (header u16 65535, u16 version, u16 count;
// records u16 group, u16 slab, byte H or V, then the doubles start and
// end (m), depth, start, span and end quantities and the threshold under
// which the start and end ones are "--").
struct EntradaLlr {
    uint16_t grupo, losa;
    char HoV;
    double B, C, A, D, E, F, G;
};

class ListadosLosasRectangulares : public ListadosLosasEjemplo,
                                   public ::testing::WithParamInterface<const char *> {
protected:
    static constexpr int32_t NORMA = 6;
    std::vector<std::string> grupos;   // the job's groups' names, from the first

    void calcula_con_norma()
    {
        ASSERT_TRUE(prueba_calculo_compartido(unidad, "listados_losas_norma_6", [this] {
            conf_lee_internacional(NULL);
            obra_crea(&vdefObra, CIERTO, CIERTO);
            vdefObra.nombre = cad_duplica(OBRA_CAMINO);
            const bool leida = obra_lee(&vdefObra, NULL) != FALSO;
            EXPECT_TRUE(leida);
            if (leida) {
                vdefObra.normaHorm = NORMA;
                obra_graba(&vdefObra);
            }
            obra_libera(&vdefObra);
            if (!leida) return false;
            GuionSesion c = guion_calcula();
            c.cierra().clic_aceptar(-1);
            ResultadoSesion r = corre_lanzador(c, "headless", true);
            EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
            return r.codigo == 0;
        }));
        ASSERT_NE(registro().find("/vestrin,0,/quellin,0,"), std::string::npos) << registro();
    }

    // The row of the listings box with that text, from 0, as TRABEX on
    // group 3 builds the box; -1 when it is not offered.
    int16_t fila_con_texto(const char *texto, int16_t *codigo)
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        progEje = PUNIDIR;
        uni_reinicia();
        ope_reinicia();
        opl_filas_t f{};
        const bool abierta = prueba_fp_abre_obra("EJEMPLO");
        EXPECT_TRUE(abierta);
        if (abierta) {
            EXPECT_EQ(vdefObra.normaHorm, NORMA);
            msg_selecciona_catalogo(LLREC_CATALOGO, 1);   // the floor program's, as TRABEX runs
            tu_carga(TU_NOMBRE_UNI, 0);
            losalist_registra();
            EXPECT_NE(ope_activa_grupo(3, 0, FALSO), nullptr);
            opl_filas_listados(&vdefObra, &f);
            grupos.clear();
            for (uint16_t g = 1; g <= vdefObra.numGrupos; g++) {
                char *n = obra_nombre_grupo_o_cimentacion(&vdefObra, g);
                grupos.push_back(n != NULL ? n : "");
                cad_libera(n);
            }
            msg_selecciona_catalogo(NULL, -1);
        }
        prueba_fp_cierra_obra();
        tu_cierra();
        obra_libera(&vdefObra);
        for (int16_t i = 0; i < f.numFilas; i++)
            if (strcmp(f.texto[i], texto) == 0) {
                *codigo = (int16_t)f.codigo[i];
                return i;
            }
        return -1;
    }

    // Every entry of the LLR files of the job's temporary folder.
    std::vector<EntradaLlr> entradas_llr()
    {
        std::vector<EntradaLlr> v;
        size_t ficheros = 0;
        for (auto &e : std::filesystem::directory_iterator(datos / "EJEMPLO.TMP")) {
            const std::string n = e.path().filename().string();
            if (n.rfind("LLR", 0) != 0 || n.size() != 10 || n.substr(6) != ".DAT") continue;
            ficheros++;
            const std::string b = UnidadPrueba::lee(e.path());
            auto u16 = [&](size_t i) { return (uint16_t)((uint8_t)b[i] | ((uint8_t)b[i + 1] << 8)); };
            EXPECT_GE(b.size(), 6u) << n;
            if (b.size() < 6) continue;
            EXPECT_EQ(u16(0), 65535u) << n;
            EXPECT_EQ(u16(2), 1u) << n;
            const uint16_t cuenta = u16(4);
            EXPECT_EQ(b.size(), 6u + 61u * cuenta) << n;
            if (b.size() != 6u + 61u * cuenta) continue;
            for (uint16_t k = 0; k < cuenta; k++) {
                const size_t o = 6 + 61 * (size_t)k;
                EntradaLlr x{};
                x.grupo = u16(o);
                x.losa = u16(o + 2);
                x.HoV = b[o + 4];
                double d[7];
                memcpy(d, b.data() + o + 5, sizeof d);
                x.B = d[0], x.C = d[1], x.A = d[2], x.D = d[3], x.E = d[4], x.F = d[5], x.G = d[6];
                v.push_back(x);
            }
        }
        EXPECT_GT(ficheros, 0u) << "the slab reinforcement leaves a file a mesh";
        return v;
    }

    // TRABEX on group 3: row `fila` of the listings box, the listing printed
    // on the file its box offers, the box left; the printed text.
    std::string lista_sin_plantas(int16_t fila, const char *ventanas)
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(11, 41).clic_item(-1, fila);
        g.clic_aceptar(-1);   // the listing box: printed on its file
        g.clic_aceptar(-1);   // the listings box again: left
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        std::filesystem::remove(datos / "EJEMPLO.TMP" / "EFSEGORD.TMP");
        ResultadoSesion r =
            prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:3"}, {ERRORES, MENSAJES}, ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        mensajes = r.ficheros[MENSAJES];
        for (auto &e : std::filesystem::directory_iterator(datos / "EJEMPLO.TMP"))
            EXPECT_NE(e.path().filename().string().rfind("LR", 0), 0u) << e.path();
        return UnidadPrueba::lee(datos / "EJEMPLO.TMP" / "EFSEGORD.TMP");
    }
};

// The calculated job's files, as the slab reinforcement leaves them, hold
// no slab: the model marks every solid slab as not designed rectangular.
// Each group is listed with its name and "Ninguna losa rectangular".  Then
// one slab's pair written into the first mesh's file, as the reinforcement
// writes a record, is listed on its two lines with its values by hand.
TEST_P(ListadosLosasRectangulares, LosDatosDeLasLosasRectangularesDeCadaMalla)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(calcula_con_norma());
    int16_t codigo = -1;
    const int16_t fila = fila_con_texto("Datos de las losas rectangulares", &codigo);
    ASSERT_GE(fila, 0) << "the row is offered for the code";
    EXPECT_EQ(codigo, 20);
    ASSERT_FALSE(grupos.empty());
    EXPECT_TRUE(entradas_llr().empty());
    std::string t = lista_sin_plantas(fila, GetParam());
    ASSERT_NE(t.find("Datos de las losas rectangulares"), std::string::npos) << t << mensajes.substr(0, 2000);
    EXPECT_NE(t.find("Armaduras en cm2/m en cada direcci"), std::string::npos) << t;
    size_t n = 0;
    for (size_t i = t.find("Ninguna losa rectangular"); i != std::string::npos;
         i = t.find("Ninguna losa rectangular", i + 1))
        n++;
    EXPECT_EQ(n, grupos.size()) << t;
    for (const std::string &g : grupos) EXPECT_NE(t.find(g), std::string::npos) << g << "\n" << t;

    // slab 2 of the first group: H from x 1 to 5.5, depth 0.25, start 3.2
    // under its threshold 4 ("--"), span 2.5, end 4 at it (listed); V from
    // y 0.75 to 4.125, start 6.5 and end 7.25 over 1.5, span 0.875
    const std::filesystem::path llr = datos / "EJEMPLO.TMP" / "LLR000.DAT";
    ASSERT_TRUE(std::filesystem::exists(llr));
    std::string b;
    auto u16 = [&](uint16_t v) { b += (char)(v & 0xFF), b += (char)(v >> 8); };
    auto f64 = [&](double v) { b.append((const char *)&v, 8); };
    u16(65535), u16(1), u16(2);
    const struct {
        char HoV;
        double B, C, A, D, E, F, G;
    } filas[2] = {{'H', 1.0, 5.5, 0.25, 3.2, 2.5, 4.0, 4.0}, {'V', 0.75, 4.125, 0.25, 6.5, 0.875, 7.25, 1.5}};
    for (const auto &r : filas) {
        u16(1), u16(2), b += r.HoV;
        for (double v : {r.B, r.C, r.A, r.D, r.E, r.F, r.G}) f64(v);
    }
    UnidadPrueba::escribe(llr, b);
    const std::vector<EntradaLlr> e = entradas_llr();
    ASSERT_EQ(e.size(), 2u);
    t = lista_sin_plantas(fila, GetParam());
    EXPECT_NE(linea_con(t, {"x:   1.000 o   5.500", "0.25", "--", "2.5000", "4.0000"}), "") << t;
    EXPECT_NE(linea_con(t, {"y:   0.750 o   4.125", "6.5000", "0.8750", "7.2500"}), "") << t;
    const size_t g1 = t.find(grupos[0]);
    ASSERT_NE(g1, std::string::npos) << t;
    // the first group now lists its slab, the others still none
    n = 0;
    for (size_t i = t.find("Ninguna losa rectangular"); i != std::string::npos;
         i = t.find("Ninguna losa rectangular", i + 1))
        n++;
    EXPECT_EQ(n, grupos.size() - 1) << t;
    EXPECT_LT(g1, t.find("x:   1.000")) << t;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, ListadosLosasRectangulares, ::testing::Values("headless", "x11"));

}  // namespace
