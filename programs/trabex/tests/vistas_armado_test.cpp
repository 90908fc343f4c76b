// The slab reinforcement view options (first menu, row 28) on the example
// job, driven by recorded sessions: the dialog opens, a family switched on
// is in the configuration file the program leaves; cancel changes nothing.
// The example's solid slab panel (group 2) given a mesh and that mesh's
// reinforcement file a bottom bar line, as the slab step leaves them: the
// floor plan shows the bar where it lies, and hides it once its direction
// is switched off.  With a grouping and a punching item the plan shows
// both, and drawing never writes the results files.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "fal.h"
#include "fpunz.h"
#include "obrapath.h"
#include "velkdir.h"
#include "panyo.h"
#include "prueba_cambia_grupos.h"
#include "malla_ejemplo.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";
const int16_t VISTAS = 267;

// Something drawn in the square of radio metres about (x, y) of a picture:
// a pixel that is not the plan's black ground.
bool hay_tinta(const CapturaPlano &c, double x, double y, double radio)
{
    for (uint32_t v : c.zona(x, y, radio))
        if (v != 0) return true;
    return false;
}

class TrabexVistasArmado : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    std::string configuracion() { return UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/confgce.cfg")); }
    // The bar 0.6 m above the panel's point (clear of its label): its
    // middle and one end, false when the job has no such panel.
    bool pon_malla(std::pair<double, double> *medio, std::pair<double, double> *fin)
    {
        std::pair<double, double> c;
        if (!malla_ejemplo(0.6, 1, 0, &c)) return false;
        *medio = {c.first, c.second + 0.6};
        *fin = {c.first + 2.0, c.second + 0.6};
        return true;
    }
};

TEST_P(TrabexVistasArmado, FamiliaQuedaEnLaConfiguracion)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(28, 24);
    g.clic_item(VISTAS, 5);              // transverse bars on
    g.clic_aceptar(VISTAS);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const std::string c = configuracion();
    EXPECT_NE(c.find("CIERTO\r\n; Activa opcion ver transversales"), std::string::npos) << c;
    // the colour table sized to the job's diameters before the dialog, with their default colours
    const size_t n = c.find("; Numero de diametros");
    ASSERT_NE(n, std::string::npos) << c;
    EXPECT_EQ(c.rfind("\n0\t; Numero de diametros"), std::string::npos) << c;
}

TEST_P(TrabexVistasArmado, CancelarNoCambiaNada)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(28, 24);
    g.clic_item(VISTAS, 5);
    g.clic_item(VISTAS, 1);
    g.clic_cancelar(VISTAS);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string c = configuracion();
    EXPECT_NE(c.find("FALSO\r\n; Activa opcion ver transversales"), std::string::npos) << c;
    EXPECT_NE(c.find("CIERTO\r\n; Ver Armaduras Base"), std::string::npos) << c;
}

// The colour picker reached from the list: a double click on the colour
// cell of the first diameter opens it, a click on a colour box and the
// accept button take that colour, and the configuration keeps it; the
// picker cancelled keeps the colour the diameter had.
TEST_P(TrabexVistasArmado, ColorDeUnDiametroElegido)
{
    VENTANAS_DE_SESION(GetParam());
    const int16_t SELECTOR = 3, LISTA = 15;
    // a press, a release and the double click in the list's cells, recorded
    // in a window of 150 x 100 pixels: the colour column is the last third
    // (columns of 10 and 5 characters), the first row near the top.  The
    // double click's own release goes to the picker, which is open by then,
    // and is left out.
    const auto doble_clic_color = [&](GuionSesion &g) {
        const uint32_t punto = (5u << 16) | 130u;
        for (auto [m, w] : {std::pair{0x201u, 1u}, {0x202u, 0u}, {0x203u, 1u}})
            g.registro("t\t" + std::to_string(VISTAS) + "\t3\t" + std::to_string(LISTA + 1000) + "\t100\t101\t" +
                       std::to_string(m) + "\t" + std::to_string(w) + "\t" + std::to_string(punto) + "\t150\t100\t");
    };
    const auto primer_color = [&] {
        const std::string c = configuracion();
        const size_t n = c.find("; Numero de diametros");
        if (n == std::string::npos) return -1;
        const size_t l = c.find('\n', n);
        return l == std::string::npos ? -1 : atoi(c.c_str() + l + 1);
    };
    for (bool acepta : {true, false}) {
        GuionSesion g;
        g.registro(en_menu(0)).menu(28, 24);
        doble_clic_color(g);
        g.clic_item(SELECTOR, acepta ? 5 : 6);   // colour 4 (5 when cancelled)
        if (acepta) g.clic_aceptar(SELECTOR);
        else g.clic_cancelar(SELECTOR);
        g.clic_aceptar(VISTAS);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g, GetParam());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(primer_color(), 4) << (acepta ? "taken" : "kept after a cancel") << "\n" << configuracion();
    }
}

// The bar is drawn on the plan along its line; with the longitudinal
// direction switched off in the dialog the next picture leaves it out,
// and the configuration keeps the switch.
TEST_P(TrabexVistasArmado, LaBarraDeLaMallaSeVeEnLaPlanta)
{
    VENTANAS_DE_SESION(GetParam());
    std::pair<double, double> medio, fin;
    ASSERT_TRUE(pon_malla(&medio, &fin));
    GuionSesion g;
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CAPTURA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    CapturaPlano vista(r);
    ASSERT_TRUE(vista.leida());
    ASSERT_TRUE(vista.dentro(medio.first, medio.second));
    // halfway between the bar's middle and its end, where nothing else of
    // the plan lies (the plan's ground is black)
    const double x1 = (medio.first + fin.first) / 2;
    const auto tinta = [&](const CapturaPlano &c) { return hay_tinta(c, x1, medio.second, 0.05); };
    EXPECT_TRUE(tinta(vista));

    GuionSesion h;
    h.registro(en_menu(0)).menu(28, 24);
    h.clic_item(VISTAS, 4);   // longitudinal bars off
    h.clic_aceptar(VISTAS);
    h.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion s = corre(h, GetParam(), SESION_CAPTURA);
    ASSERT_EQ(s.codigo, 0) << s.ficheros[ERRORES] << s.ficheros[MENSAJES];
    EXPECT_NE(configuracion().find("FALSO\r\n; Activa opcion ver longitudinales"), std::string::npos);
    CapturaPlano oculta(s);
    ASSERT_TRUE(oculta.leida());
    EXPECT_FALSE(tinta(oculta));
}

// The example's solid panel given mesh 1 with a grouping of three bottom
// alignments 0.5 m apart (one label, one grouping line across them) and
// slab number 1 with a punching item of four bars: the floor plan shows the
// grouping as its labelled bar with the line across the other two, and the
// punching bars; drawing leaves the mesh and punching files as they were.
TEST_P(TrabexVistasArmado, AgrupacionYPunzonamientoEnLaPlantaSinTocarLosFicheros)
{
    VENTANAS_DE_SESION(GetParam());
    double cx = 0, y0 = 0, px = 0, py = 0;
    std::string ma, pul;
    ASSERT_TRUE(panyo_ejemplo([&](panyo_t *pa, const punto_t *c) {
        pa_asigna_lo_id_losa(1, pa);
        cx = c->x, y0 = c->y + 0.6;
        int nl = 1, nh = 3, nv = 0;
        if (!fal_abre_fichero(vdefObra.nombre, 1, 'E', &nl, &nh, &nv, nullptr)) return false;
        BOOL barras = CIERTO;
        for (int a = 0; a < 3 && barras; a++) {
            const double y = y0 + 0.5 * a;
            barras = fal_anyade_barra(a, 'H', 'I', 2, 150, 0, 0, cx - 2.0, y, cx + 2.0, y, 7, 7, 1, 'L', cx, y, cx, y, 0,
                                     0, -1, -1, 0, 0, 0);
        }
        fal_cierra_fichero();
        if (!barras) return false;
        px = cx + 1.0, py = c->y - 0.8;
        int nLosas = 1, grupos = 0;
        if (!fpunz_abre_fichero(vdefObra.nombre, &nLosas, 'E') || !fpunz_selecciona_losa(1, 'E', &grupos) ||
            !fpunz_nuevo_grupo(1))
            return false;
        for (int k = 0; k < 4; k++)
            if (!fpunz_anyade_elemento(1, 1, px + 0.3 * k, py)) return false;
        fpunz_cierra_fichero();
        char b[VELK_MAX_PATH];
        char *r = opath_ruta_fichero(vdefObra.nombre, "RES", "MA001.ALO", FALSO);
        vdir_ruta_sistema(r, b, sizeof b);
        ma = b;
        free(r);
        r = fpunz_nombre_fichero(vdefObra.nombre, FALSO);
        vdir_ruta_sistema(r, b, sizeof b);
        pul = b;
        free(r);
        return true;
    }));
    const std::string ma_antes = UnidadPrueba::lee(ma), pul_antes = UnidadPrueba::lee(pul);
    ASSERT_FALSE(ma_antes.empty());
    ASSERT_FALSE(pul_antes.empty());
    GuionSesion g;
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CAPTURA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    CapturaPlano vista(r);
    ASSERT_TRUE(vista.leida());
    ASSERT_TRUE(vista.dentro(cx, y0 + 0.5));
    const double fino = 0.5 / vista.pixeles_metro();   // about one pixel
    const auto tinta = [&](double x, double y, double radio) { return hay_tinta(vista, x, y, radio); };
    // the labelled alignment, the middle one, is drawn; the other two are not
    EXPECT_TRUE(tinta(cx + 1.0, y0 + 0.5, fino));
    EXPECT_FALSE(tinta(cx + 1.0, y0, fino));
    EXPECT_FALSE(tinta(cx + 1.0, y0 + 1.0, fino));
    // a line across the grouping: ink on one abscissa between the
    // alignments below and above the labelled one
    bool cruza = false;
    for (double x = cx - 1.5; x <= cx + 1.5 && !cruza; x += 0.02)
        cruza = tinta(x, y0 + 0.2, fino) && tinta(x, y0 + 0.8, fino);
    EXPECT_TRUE(cruza);
    // the punching bars
    EXPECT_TRUE(tinta(px + 0.3, py, 0.05));
    EXPECT_EQ(UnidadPrueba::lee(ma), ma_antes);
    EXPECT_EQ(UnidadPrueba::lee(pul), pul_antes);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexVistasArmado, ::testing::Values("headless", "x11"));

}  // namespace
