// The slab reinforcement modification (second menu, row 8) on the example
// job, driven by recorded sessions: its solid slab panel of group 2 given
// mesh 1 with a bottom bar line (malla_ejemplo.h) and the job's slab
// results over it, as the slab step leaves them.  Sub-command 1 changes the bar's diameter and the
// group is saved: the mesh file read back holds it and no copy is left.
// The same change followed by the group reloaded without saving leaves the
// mesh file byte for byte as before.
#include <gtest/gtest.h>

#include <string>
#include <utility>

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
    std::string ruta_malla_, copia_;

    // The example's mesh file (malla_ejemplo.h) with its bar 0.6 m above
    // the panel's point, and the job's slab results one solid mesh whose
    // first 'H' alignment is the bar's line.
    bool prepara()
    {
        std::pair<double, double> c;
        return malla_ejemplo(0.6, 3, 1, &c, [&](double x, double y) {
            barra_ = {x + 1.0, y};
            prueba_ldib_t d;   // a 5 x 2 m grid
            d.plantas = {1};
            prueba_ldib_malla_t m;
            m.baseX = x - 2.5, m.baseY = y - 0.5, m.nx = 10, m.ny = 4, m.corte = 5;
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
        if (fal_lee_alineacion(0, 'H', 'I', &l, &n, FALSO, nullptr) && l != nullptr) r = l->indDiam;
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

}  // namespace
