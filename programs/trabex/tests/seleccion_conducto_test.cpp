// The mark of a horizontal duct while its section dialog (4120) is open,
// from TRABEX: on a duct job, the column-entry mode's duct row in a group
// view picks the duct and the dialog is cancelled; the program is then
// closed while the plan shows.  The plan's last picture shows the duct in
// the colour of a run that never opened the dialog (the mark taken away
// again), and the job the program wrote is the same byte for byte (the
// mark is no part of the job file).  Headless and on an X server.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cotas.h"
#include "entpil.h"
#include "epobra.h"
#include "fobra.h"
#include "obra.h"
#include "obracond.h"
#include "obrafich.h"
#include "obragrup.h"
#include "prueba_sesion.h"
#include "servidor_x_prueba.h"
#include "sesion_ejemplo.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";
const int16_t SECCION = 4120;

class TrabexSeleccionConducto : public SesionEjemplo {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        conf_lee_internacional(NULL);
        ep_registra_servicios_obra();   // the job's duct hooks, as the program has them
        char ruta[260];
        ASSERT_TRUE(obra_nombre_fichero(NULL, "CONDUC", FALSO, CIERTO, ruta, sizeof ruta));
        ruta_ = ruta;
        escribe_obra();
    }
    void TearDown() override
    {
        entpil_registra_servicios(NULL);
        SesionEjemplo::TearDown();
    }

    // A duct job of one floor of 3 m: a bare horizontal duct from (0, 0)
    // to (4, 0) on its group; the last job of the mode.
    void escribe_obra()
    {
        obra_t o;
        obra_crea(&o, FALSO, CIERTO);
        o.nombre = cad_duplica(ruta_.c_str());
        o.titulo_1 = cad_duplica("Conductos");
        datsismo_t *sismo = o.sismo != NULL ? o.sismo : datsismo_crea();
        planta_t p{};
        p.altura = 3.0;
        p.horm_pilares_y_pantallas = o.horm_pilares_y_pantallas;
        p.horm_adicional = o.horm_adicional;
        p.coefPilaresHorm[0] = p.coefPilaresHorm[1] = 1.0;
        p.anchoVientoX = p.anchoVientoY = -1.0;
        p.sismo = datsismo_crea_planta(sismo);
        obra_inserta_planta(&o, 0, &p);
        datsismo_libera_planta(&p.sismo);
        grupo_t g{};
        g.numPlantas = 1;
        g.sismo = datsismo_crea_grupo(sismo);
        obra_inserta_grupo(&o, 0, &g);
        datsismo_libera_grupo(&g.sismo);
        if (sismo != o.sismo) datsismo_libera(&sismo);
        const cota_ref_t nulo = cota_punto_nulo();
        uint16_t pt[2];
        for (int k = 0; k < 2; k++) {
            BOOL *asoc = cota_crea_asoc(FALSO, o.puntos->numAsoc);
            pt[k] = cota_anyade_coord(&nulo, 4.0 * k, &nulo, 0.0, NULL, asoc, &o.puntos->PunBase, o.puntos->numAsoc);
        }
        cond_seccion_horz_t *h = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
        obra_seccion_horz_defecto(h);
        ASSERT_NE(cota_anyade_seg(cota_ref(pt[0], CIERTO), cota_ref(pt[1], CIERTO), h, FALSO, NULL, &o.puntos->SegAsoc[1]),
                  USHRT_MAX);
        obra_graba(&o);
        obra_graba_ultima_obra(ruta_.c_str(), FALSO, CIERTO);
        obra_libera(&o);
    }

    // Into the mode, the plan at 30 pixels a metre, the duct row (7) in the
    // view of group 1 with its edit option; with dialogo, the duct picked
    // beside it and its section dialog cancelled; the window closed while
    // the plan shows.
    static GuionSesion guion(bool dialogo)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(7, 730).clic_item(4118, 4).elige_popup(4118, 5, 0).clic_aceptar(4118);
        g.clic_item(-1, 1);
        if (dialogo) g.clic_en_planta(2.0, 0.1).clic_cancelar(SECCION);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }

    struct Corrida {
        ResultadoSesion r;
        std::vector<uint32_t> conducto;   // the pixels about the duct's middle
        std::string obra;                 // the job file the program left
    };
    Corrida corre_guion(bool dialogo, const char *ventanas)
    {
        Corrida c{corre(guion(dialogo), ventanas, SESION_MENUS_DE_PRUEBA | SESION_CAPTURA), {}, {}};
        EXPECT_EQ(c.r.codigo, 0) << c.r.ficheros[ERRORES] << c.r.ficheros[MENSAJES];
        EXPECT_EQ(c.r.ficheros[ERRORES], "");
        EXPECT_EQ(c.r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << c.r.ficheros[MENSAJES];
        CapturaPlano p(c.r);
        EXPECT_TRUE(p.leida());
        if (p.leida()) {
            EXPECT_TRUE(p.tinta(2.0, 0.0, 0.05)) << "the duct on the plan";
            c.conducto = p.zona(2.0, 0.0, 0.05);
        }
        c.obra = bytes_obra();
        return c;
    }

    // The job file's bytes, read through the suite's paths.
    std::string bytes_obra() const
    {
        std::string b;
        FILE *f = lc_fopen(ruta_.c_str(), "rb", "seleccion_conducto_test", __LINE__);
        if (f == NULL) return b;
        char t[4096];
        for (size_t n; (n = fread(t, 1, sizeof t, f)) > 0;) b.append(t, n);
        fclose(f);
        return b;
    }

    void compara(const char *ventanas)
    {
        const Corrida sin = corre_guion(false, ventanas);
        escribe_obra();
        const Corrida con = corre_guion(true, ventanas);
        ASSERT_FALSE(sin.conducto.empty());
        EXPECT_EQ(con.conducto, sin.conducto) << "the duct is left marked";
        EXPECT_FALSE(con.obra.empty());
        EXPECT_TRUE(con.obra == sin.obra) << "the job file differs";
    }

    std::string ruta_;
};

TEST_F(TrabexSeleccionConducto, ElDialogoDeLaSeccionNoDejaMarcadoElConducto) { compara("headless"); }

TEST_F(TrabexSeleccionConducto, ElDialogoDeLaSeccionNoDejaMarcadoElConductoEnX11)
{
    ServidorX x;
    if (!x.arranca()) GTEST_SKIP() << x.error();
    EntornoPrueba pantalla("DISPLAY", x.pantalla().c_str());
    compara("x11");
}

}  // namespace
