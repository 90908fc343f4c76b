// The slab reinforcement modification (second menu, row 8) on the example
// job, driven by recorded sessions: its solid slab panel of group 2 given
// mesh 1 with a bottom bar line (malla_ejemplo.h) and the job's slab
// results over it, as the slab step leaves them.  Sub-command 1 changes the bar's diameter and the
// group is saved: the mesh file read back holds it and no copy is left.
// The same change followed by the group reloaded without saving leaves the
// mesh file byte for byte as before.  Sub-commands 2 to 7 (the grouping
// label, the bundle editor, the extension of a grouping, moving a bar end,
// adding and deleting a bar) each change the mesh file as they should when
// the group is saved, and leave it as it was when the group is reloaded.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fal.h"
#include "malla_ejemplo.h"
#include "obrapath.h"
#include "prueba_ldib.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkdir.h"
#include "ventanas_sesion.h"

namespace {

const int16_t ELECCION = 279, BARRAS = 287;

class TrabexModificaArmado : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    std::pair<double, double> barra_;   // a point on the bar's axis
    double x_ = 0, y_ = 0;              // the bar's middle
    std::string ruta_malla_, copia_;

    // The example's mesh file (malla_ejemplo.h) with its bar 0.6 m above
    // the panel's point, and the job's slab results one solid mesh whose
    // first 'H' alignment is the bar's line: a grid of nx cells of 0.5 m
    // by 4 from 2.5 m before the bar's middle, its first slab up to grid
    // x = corte.
    bool prepara(uint16_t nx = 10, uint16_t corte = 5)
    {
        std::pair<double, double> c;
        return malla_ejemplo(0.6, 3, 1, &c, [&](double x, double y) {
            x_ = x, y_ = y;
            barra_ = {x + 1.0, y};
            prueba_ldib_t d;
            d.plantas = {1};
            prueba_ldib_malla_t m;
            m.baseX = x - 2.5, m.baseY = y - 0.5, m.nx = nx, m.ny = 4, m.corte = corte;
            d.mallas = {{m}};
            prueba_ldib_graba(vdefObra.nombre, d);
            char *r = opath_ruta_fichero(vdefObra.nombre, "RES", "MA001.ALO", FALSO);
            char *t = opath_ruta_fichero(vdefObra.nombre, "TMP", "MA001.ALO", FALSO);
            ruta_malla_ = r, copia_ = t;
            free(r), free(t);
            return true;
        });
    }
    std::string bytes(const std::string &ruta)
    {
        char sistema[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta.c_str(), sistema);
        return UnidadPrueba::lee(std::filesystem::path(sistema));
    }
    // The diameter index of the bar as the mesh file holds it (-1 none).
    int diametro()
    {
        int nl = 0, nh = 0, nv = 0, r = -1;
        if (!fal_abre_ruta(ruta_malla_.c_str(), 'L', &nl, &nh, &nv, nullptr)) return -1;
        fal_t *l = nullptr;
        int n = 0;
        if (fal_lee_barras_alineacion(0, 'H', 'I', &l, &n, FALSO, nullptr) && l != nullptr) r = l->indDiam;
        fal_libera_barras(l);
        fal_cierra_fichero();
        return r;
    }
    // The row, sub-command 1 on bottom bars, diameter entry 4, a click on the bar.
    GuionSesion cambia_diametro()
    {
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(1)).menu(8, 39);
        g.clic_item(ELECCION, 3).clic_item(ELECCION, 4);
        g.elige_popup(BARRAS, 7, 4).clic_aceptar(BARRAS);
        g.clic_en_planta(barra_.first, barra_.second, 1);
        return g;
    }
};

TEST_P(TrabexModificaArmado, DiametroCambiadoYGrabado)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(prepara());
    ASSERT_EQ(diametro(), 2);
    GuionSesion g = cambia_diametro();
    g.registro(en_menu(1)).menu(3, 34);   // the group saved
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(diametro(), 4);
    EXPECT_FALSE(vdir_existe_fichero(copia_.c_str())) << "kept: no copy left";
}

TEST_P(TrabexModificaArmado, RecargarSinGrabarDevuelveElFichero)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(prepara());
    const std::string antes = bytes(ruta_malla_);
    GuionSesion g = cambia_diametro();
    g.registro(en_menu(1)).menu(4, 35).clic_aceptar(-1);   // reloaded: "#1348#" answered yes
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(bytes(ruta_malla_), antes);
    EXPECT_EQ(diametro(), 2);
    EXPECT_FALSE(vdir_existe_fichero(copia_.c_str()));
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexModificaArmado, ::testing::Values("headless", "x11"));

// ---- sub-commands 2 to 7

const int16_t PAQUETE_INFERIOR = 285, EXTENSION = 294;

// A bar line as the mesh file holds it.
struct Registro {
    double xgi, ygi, xgd, ygd;
    int lugar, agrupacion, texto, diametro;
};

class TrabexSubcomandos : public TrabexModificaArmado {
protected:
    // The example's bar on 'H' alignment 0 of three, the slab results a
    // 6 x 2 m grid whose first slab runs along the whole bar.
    bool prepara_subcomandos() { return prepara(12, 9); }

public:
    // The bottom 'H' bar lines of alignment a.
    std::vector<Registro> registros(int a)
    {
        std::vector<Registro> v;
        int nl = 0, nh = 0, nv = 0;
        if (!fal_abre_ruta(ruta_malla_.c_str(), 'L', &nl, &nh, &nv, nullptr)) return v;
        fal_t *l = nullptr;
        int n = 0;
        if (fal_lee_barras_alineacion(a, 'H', 'I', &l, &n, FALSO, nullptr))
            for (const fal_t *b = l; b != nullptr; b = b->sig)
                v.push_back({b->xgi, b->ygi, b->xgd, b->ygd, b->numero_en_paquete, b->nAgrupacion, b->con_texto, b->indDiam});
        fal_libera_barras(l);
        fal_cierra_fichero();
        return v;
    }
protected:
    // The row and sub-command n on bottom bars.
    GuionSesion subcomando(int n)
    {
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(1)).menu(8, 39);
        g.clic_item(ELECCION, 3).clic_item(ELECCION, (int16_t)(n + 3));
        return g;
    }
};

// The pointer to a point, then the second button there.
void segundo_boton(GuionSesion &g, double x, double y) { g.puntero_en_planta(x, y, 1).pulsa_aqui('2'); }

// One sub-command's session and what the saved mesh file holds after it.
struct CasoSubcomando {
    const char *nombre;
    std::function<void(GuionSesion &, double x, double y)> guion;
    std::function<void(TrabexSubcomandos &, double x, double y)> comprueba;
    int subcomando;
};

const double TOL = 0.011;   // bar ends are kept to whole centimetres

const CasoSubcomando CASOS[] = {
    {"borrar",   // 7: the bar deleted
     [](GuionSesion &g, double x, double y) { g.clic_en_planta(x + 1.0, y, 1); },
     [](TrabexSubcomandos &t, double, double) { EXPECT_TRUE(t.registros(0).empty()); }, 7},
    {"mover_extremo",   // 5: the end at x + 2 dragged back to x + 1
     [](GuionSesion &g, double x, double y) {
         g.clic_en_planta(x + 1.9, y, 1).puntero_en_planta(x + 1.5, y, 1).clic_en_planta(x + 1.0, y, 1);
     },
     [](TrabexSubcomandos &t, double x, double) {
         const std::vector<Registro> r = t.registros(0);
         ASSERT_EQ(r.size(), 1u);
         EXPECT_NEAR(r[0].xgi, x - 2.0, TOL);
         EXPECT_NEAR(r[0].xgd, x + 1.0, TOL);
     }, 5},
    {"anadir",   // 6: a bar of 1 m added on alignment 1
     [](GuionSesion &g, double x, double y) {
         g.clic_en_planta(x - 1.5, y + 0.5, 1).puntero_en_planta(x - 1.0, y + 0.5, 1).clic_en_planta(x - 0.5, y + 0.5, 1);
     },
     [](TrabexSubcomandos &t, double x, double y) {
         const std::vector<Registro> r = t.registros(1);
         ASSERT_EQ(r.size(), 1u);
         EXPECT_NEAR(std::fabs(r[0].xgd - r[0].xgi), 1.0, TOL);
         EXPECT_NEAR(std::min(r[0].xgi, r[0].xgd), x - 1.5, TOL);
         EXPECT_NEAR(r[0].ygi, y + 0.5, TOL);
         EXPECT_EQ(r[0].diametro, 1) << "no diameter chosen yet: the first";
         EXPECT_EQ(t.registros(0).size(), 1u);
     }, 6},
    {"paquete",   // 3: a second place added to the bar's bundle in the editor
     [](GuionSesion &g, double x, double y) {
         g.clic_en_planta(x + 1.0, y, 1).clic_item(PAQUETE_INFERIOR, 14).clic_aceptar(PAQUETE_INFERIOR);
     },
     [](TrabexSubcomandos &t, double, double) {
         const std::vector<Registro> r = t.registros(0);
         ASSERT_EQ(r.size(), 2u);
         EXPECT_EQ(std::abs(r[0].lugar), 1);
         EXPECT_EQ(std::abs(r[1].lugar), 2);
     }, 3},
    {"extension",   // 4: overlap option off, the bar picked on its upper side repeated on alignment 1
     [](GuionSesion &g, double x, double y) {
         g.clic_item(EXTENSION, 0).clic_aceptar(EXTENSION);
         g.clic_en_planta(x + 1.0, y + 0.05, 1).puntero_en_planta(x + 1.0, y + 0.3, 1).clic_en_planta(x + 1.0, y + 0.5, 1);
     },
     [](TrabexSubcomandos &t, double, double) {
         const std::vector<Registro> r0 = t.registros(0), r1 = t.registros(1);
         ASSERT_EQ(r0.size(), 1u);
         ASSERT_EQ(r1.size(), 1u);
         EXPECT_NE(r0[0].agrupacion, 0);
         EXPECT_EQ(r1[0].agrupacion, r0[0].agrupacion);
         EXPECT_NEAR(r1[0].ygi, r0[0].ygi + 0.5, TOL);
         EXPECT_EQ(r0[0].texto + r1[0].texto, 1) << "one labelled alignment";
         EXPECT_TRUE(t.registros(2).empty());
     }, 4},
    {"texto_agrupacion",   // 4 then 2: the grouping's label to alignment 1
     [](GuionSesion &g, double x, double y) {
         g.clic_aceptar(EXTENSION);
         g.clic_en_planta(x + 1.0, y + 0.05, 1).puntero_en_planta(x + 1.0, y + 0.3, 1).clic_en_planta(x + 1.0, y + 0.5, 1);
         segundo_boton(g, x + 1.0, y + 1.5);   // the chooser again
         g.clic_item(ELECCION, 3).clic_item(ELECCION, 5);
         g.clic_en_planta(x + 1.0, y + 0.5, 1);
     },
     [](TrabexSubcomandos &t, double, double) {
         const std::vector<Registro> r0 = t.registros(0), r1 = t.registros(1);
         ASSERT_EQ(r0.size(), 1u);
         ASSERT_EQ(r1.size(), 1u);
         EXPECT_EQ(r0[0].texto, 0);
         EXPECT_EQ(r1[0].texto, 1);
     }, 4},
};

// Saved: the change is in the mesh file and no copy is left; the
// extension's option is kept in the job's defaults.
TEST_F(TrabexSubcomandos, CadaSubcomandoGrabado)
{
    for (const CasoSubcomando &c : CASOS) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(prepara_subcomandos());
        std::filesystem::remove(unidad.en("paramvar.uni"));
        GuionSesion g = subcomando(c.subcomando);
        c.guion(g, x_, y_);
        g.registro(en_menu(1)).menu(3, 34);   // the group saved
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g);
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        c.comprueba(*this, x_, y_);
        EXPECT_FALSE(vdir_existe_fichero(copia_.c_str())) << "kept: no copy left";
        if (std::string(c.nombre) == "extension") {
            std::ifstream f(unidad.en("paramvar.uni"), std::ios::binary);
            std::string linea, ultima;
            while (std::getline(f, linea)) ultima = linea;
            EXPECT_EQ(ultima, "0\t\r") << "the overlap option off in line 174";
        }
    }
}

// Reloaded without saving: the mesh file byte for byte as before.
TEST_F(TrabexSubcomandos, CadaSubcomandoDescartado)
{
    for (const CasoSubcomando &c : CASOS) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(prepara_subcomandos());
        const std::string antes = bytes(ruta_malla_);
        GuionSesion g = subcomando(c.subcomando);
        c.guion(g, x_, y_);
        g.registro(en_menu(1)).menu(4, 35).clic_aceptar(-1);   // reloaded: "#1348#" answered yes
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g);
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(bytes(ruta_malla_), antes);
        EXPECT_FALSE(vdir_existe_fichero(copia_.c_str()));
    }
}

}  // namespace
