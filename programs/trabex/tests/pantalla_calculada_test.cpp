// The reinforcement of the shear wall P13 of the example job's one-way
// variant, calculated on the real steps (the driver runs TAKRA, NOLTRA,
// GALEND, KIRVO and KONDRA), as a user meets it in TRABEX: the column-entry
// mode's column row, option 18 picked on the wall, opens the side's
// reinforcement dialog with KONDRA's results.
//   - Cancelled, the job's files are left byte for byte.
//   - The top floor's left vertical spacing typed as 15 cm and accepted:
//     the job read back holds 0.15 m there and the rest of the wall as
//     KONDRA designed it.
// Headless and on X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "prueba_calculo_compartido.h"
#include "armado2d.h"
#include "dgarmpan.h"
#include "geoobra.h"
#include "obra.h"
#include "obrafich.h"
#include "param.h"
#include "plat_proceso.h"
#include "prueba_ejemplo_unidir.h"
#include "prueba_sesion.h"
#include "sesion_obra_nueva.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "ventanas_sesion.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const int16_t D = DGARMPAN_DIALOGO;
// the first row's items (the highest floor): left thickness, left vertical spacing
const int16_t ESP_IZQ = DGARMPAN_PRIMER_ITEM, SEP_V_IZQ = DGARMPAN_PRIMER_ITEM + 3;

class PantallaCalculada : public UnidadTrabex, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadTrabex::TearDown();
    }
    // The job calculated by the driver, once a test run: the tests after
    // the first take the calculated drive.
    void calcula()
    {
        ASSERT_TRUE(prueba_unidir_ejemplo(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
        ASSERT_TRUE(prueba_calculo_compartido(unidad, "pantalla_calculada_unidir", [this] {
            EntornoPrueba e("VELKTEST", "1");
            const int codigo = plat_proceso_ejecuta(unidad.en("usr/VELK/win32/drumel").c_str(), nullptr);
            EXPECT_EQ(codigo, 0);
            return codigo == 0;
        }));
        std::string r;
        for (char c : UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG")))
            if (c != '\r') r += c == '\n' ? '/' : c == '\t' ? ',' : c;
        ASSERT_EQ(r, "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/");
    }
    // TRABEX on its last job, the calculated one.
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout",
                                       {"-k", "10", "280", unidad.en("usr/VELK/win32/ostrum").string(),
                                        "\"P\\usr\\velk\\win32\\trabex.exe\"", std::string("F") + PAR_FIRMA_LANZADOR},
                                       {ERRORES, MENSAJES}, ventanas);
    }
    // The floor program drops a job's results when it opens it: the
    // calculation row's re-reinforcement designs the columns and the wall
    // again from KONDRA's files; then the column-entry mode, and with
    // abre option 18 on the wall's leg along y = 15.
    static GuionSesion abre_armado(bool abre = true)
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
        g.registro(en_menu(0)).menu(3, 312);
        if (abre) g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 17).clic_en_planta(8.25, 15.0);
        return g;
    }
    static void termina(GuionSesion &g, bool abierta = true)
    {
        if (abierta) g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2');
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    }
    // Every file of the job's folder and its own folders, by path.
    std::map<std::string, std::string> ficheros() const
    {
        std::map<std::string, std::string> m;
        for (const auto &e : std::filesystem::recursive_directory_iterator(unidad.en("usr/VELK/Q8W/DATOS")))
            if (e.is_regular_file()) m[e.path().string()] = UnidadPrueba::lee(e.path());
        return m;
    }
    void lee(obra_t *o)
    {
        conf_lee_internacional(NULL);
        obra_crea(o, CIERTO, CIERTO);
        o->nombre = cad_duplica(OBRA);
        ASSERT_TRUE(obra_lee(o, NULL));
    }
};

// The wall's reinforcement of each floor (the first leg), the lowest first.
std::vector<armado2d_t> armados(const obra_t *o)
{
    std::vector<armado2d_t> v;
    if (o->pantallas == NULL || o->pantallas->numGeoUsadas == 0) return v;
    const geoUsada_t &u = o->pantallas->geoUsada[0];
    const geo_t &tipo = o->pantallas->geoTipo[u.geoTipo];
    if (u.pantUsada.result == NULL) return v;
    for (uint16_t k = 0; k < geo_pantalla(&tipo)->numPlantas; k++) {
        const armado2d_t *a = (const armado2d_t *)arr_GetPuntero(u.pantUsada.result->planta[k], 0);
        v.push_back(a != NULL ? *a : armado2d_t{});
    }
    return v;
}

// The same session without the dialog, then with it cancelled, each on
// the job just calculated: the job's files come out byte for byte alike.
TEST_P(PantallaCalculada, CanceladoDejaLaObraComoEstaba)
{
    VENTANAS_DE_SESION(GetParam());
    std::map<std::string, std::string> sin, con;
    // the example job as installed, laid again for the second session
    const std::filesystem::path datos = unidad.en("usr/VELK/Q8W/DATOS"), copia = unidad.en("DATOS_INSTALADOS");
    std::filesystem::copy(datos, copia, std::filesystem::copy_options::recursive);
    for (const bool abre : {false, true}) {
        SCOPED_TRACE(abre);
        if (abre) {
            std::filesystem::remove_all(datos);
            std::filesystem::copy(copia, datos, std::filesystem::copy_options::recursive);
        }
        calcula();
        GuionSesion g = abre_armado(abre);
        if (abre) g.clic_cancelar(D);
        termina(g, abre);
        ResultadoSesion r = corre(g, GetParam());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
        (abre ? con : sin) = ficheros();
    }
    lee(&vdefObra);
    EXPECT_EQ(armados(&vdefObra).size(), 4u);   // the wall's results kept
    obra_libera(&vdefObra);
    ASSERT_EQ(sin.size(), con.size());
    for (const auto &[f, c] : sin) {
        ASSERT_TRUE(con.count(f)) << f;
        EXPECT_TRUE(con.at(f) == c) << f;
    }
}

TEST_P(PantallaCalculada, LaSeparacionCambiadaSeGuardaEnLaObra)
{
    VENTANAS_DE_SESION(GetParam());
    calcula();
    lee(&vdefObra);
    const std::vector<armado2d_t> kondra = armados(&vdefObra);
    obra_libera(&vdefObra);
    ASSERT_GE(kondra.size(), 2u);
    ASSERT_NE(kondra.back().caraIzq.separacionV, 0.15);
    GuionSesion g = abre_armado();
    g.clic_item(D, SEP_V_IZQ).tecla_item(D, SEP_V_IZQ, PLAT_VK_END);
    for (int i = 0; i < 4; i++) g.tecla_item(D, SEP_V_IZQ, PLAT_VK_BACK);
    g.teclas_item(D, SEP_V_IZQ, "15").clic_aceptar(D);
    termina(g);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    lee(&vdefObra);
    const std::vector<armado2d_t> leidos = armados(&vdefObra);
    ASSERT_EQ(leidos.size(), kondra.size());
    EXPECT_DOUBLE_EQ(leidos.back().caraIzq.separacionV, 0.15);
    for (size_t k = 0; k + 1 < kondra.size(); k++) {
        EXPECT_EQ(leidos[k].caraIzq.indDiamV, kondra[k].caraIzq.indDiamV) << k;
        EXPECT_DOUBLE_EQ(leidos[k].caraIzq.separacionV, kondra[k].caraIzq.separacionV) << k;
    }
    obra_libera(&vdefObra);
}

// The top floor's left thickness typed as 0.105 m and accepted: the wall's
// type takes 105 mm on that side of that floor (the nearest millimetre),
// the floors below and the other side keep theirs.
TEST_P(PantallaCalculada, ElEspesorCambiadoPasaAlTipo)
{
    VENTANAS_DE_SESION(GetParam());
    calcula();
    auto anchos = [&] {
        std::vector<std::pair<int, int>> v;
        lee(&vdefObra);
        const geo_t &tipo = vdefObra.pantallas->geoTipo[vdefObra.pantallas->geoUsada[0].geoTipo];
        const anchos_t *a = (const anchos_t *)tipo.SegBase.lista[0].datos;
        for (uint16_t k = 0; k < a->numPlantas; k++) v.push_back({a->anchoIzq[k], a->anchoDer[k]});
        obra_libera(&vdefObra);
        return v;
    };
    const std::vector<std::pair<int, int>> antes = anchos();
    ASSERT_EQ(antes.size(), 4u);
    ASSERT_GT(antes.back().first, 105);
    GuionSesion g = abre_armado();
    g.clic_item(D, ESP_IZQ).tecla_item(D, ESP_IZQ, PLAT_VK_END);
    for (int i = 0; i < 6; i++) g.tecla_item(D, ESP_IZQ, PLAT_VK_BACK);
    g.teclas_item(D, ESP_IZQ, "0.105").clic_aceptar(D);
    termina(g);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    std::vector<std::pair<int, int>> esperado = antes;
    esperado.back().first = 105;
    EXPECT_EQ(anchos(), esperado);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, PantallaCalculada, ::testing::Values("headless", "x11"));

}   // namespace
