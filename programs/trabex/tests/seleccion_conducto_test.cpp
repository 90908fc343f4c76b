// The mark of a horizontal duct while its section dialog (4120) is open,
// from TRABEX: on a duct job, the column-entry mode's duct row in a group
// view picks the duct and the dialog is cancelled; the program is then
// closed while the plan shows.  The plan's last picture shows the duct in
// the colour of a run that never opened the dialog (the mark taken away
// again), and the job the program wrote is the same byte for byte (the
// mark is no part of the job file).  The program is the build whose switch
// to the mode opens the last duct job (as the duct sessions run it).
// Headless and on an X server.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cotas.h"
#include "entpil.h"
#include "epobra.h"
#include "fobra.h"
#include "fopcion.h"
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

class TrabexSeleccionConducto : public UnidadEjemplo {
protected:
    void SetUp() override
    {
        UnidadEjemplo::SetUp();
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
        UnidadEjemplo::TearDown();
    }

    // The session replayed with the menus' test rows by the build of the
    // program whose switch to the column-entry mode opens the last duct
    // job, the window's last picture and its zones kept with the run; the
    // program's current folder is this test's drive.
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas, bool captura = true)
    {
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        std::vector<std::string> ficheros = {ERRORES, MENSAJES};
        if (captura) {
            entorno.pon(CONF_CAPTURA, "1");
            ficheros.push_back(CONF_CAPTURA_ZONAS);
            ficheros.push_back(CONF_CAPTURA_PNG);
        }
        const std::filesystem::path antes = std::filesystem::current_path();
        std::filesystem::current_path(unidad.en(""));
        ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_CONDUCTOS, {"EJEMPLO", "/G:2"}, ficheros, ventanas);
        std::filesystem::current_path(antes);
        return r;
    }

    // A duct job of one floor of 3 m: a vertical duct with a fan at its
    // foot at (0, 0), and a horizontal duct from there to a diffuser at
    // (4, 0) on its group; the last job of the mode.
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
        // a fan of 1000 m3/h at the foot of a 0.3 m duct up to level 1
        conductoVert_t c;
        obra_conducto_defecto(&o, &c);
        c.planta[0].tipo = COND_CIRCULAR;
        c.planta[0].dim[0] = 0.3;
        valor_tipado_t *v = (valor_tipado_t *)mem_calloc(1, sizeof(valor_tipado_t));
        v->real[0] = 1000.0;
        v->entero[0] = 1;
        c.planta[0].valor[0] = {1, v};
        obra_inserta_conducto(&o, &c, pt[0]);
        mem_free(c.planta);
        cond_seccion_horz_t *h = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
        obra_seccion_horz_defecto(h);
        valor_tipado_t *d = (valor_tipado_t *)mem_calloc(1, sizeof(valor_tipado_t));
        d->real[0] = 1000.0;
        h->valor[1] = {2, d};   // a diffuser at its end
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
        std::vector<uint32_t> conducto;   // the pixels about a point of the duct
        std::string obra;                 // the job file the program left
    };
    Corrida corre_guion(bool dialogo, const char *ventanas)
    {
        Corrida c{corre(guion(dialogo), ventanas), {}, {}};
        EXPECT_EQ(c.r.codigo, 0) << c.r.ficheros[ERRORES] << c.r.ficheros[MENSAJES];
        EXPECT_EQ(c.r.ficheros[ERRORES], "");
        EXPECT_EQ(c.r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << c.r.ficheros[MENSAJES];
        CapturaPlano p(c.r);
        EXPECT_TRUE(p.leida());
        if (p.leida()) {
            // the plan as the mode left it shows the duct's first metre
            EXPECT_TRUE(p.tinta(1.0, 0.0, 0.05)) << "the duct on the plan";
            c.conducto = p.zona(1.0, 0.0, 0.05);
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
