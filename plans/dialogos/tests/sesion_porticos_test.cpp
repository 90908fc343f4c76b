// The steel-frame program's door into the plans: the program hands the
// plans entry its own table (kind PRG_PLORIX, its drawing slots) and the
// job's list of frame plans; the selection dialog opens on that list, its
// options button opens the frame drawing options, and PLORIX.PLT is
// written only when those options are accepted.  Run on the headless
// screen and on a private X server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../../dialog/tests/prueba_guion.h"
#include "defplano_opc.h"
#include "dgopcion.h"
#include "dlginfo.h"
#include "dlgselpl.h"
#include "fncplano.h"
#include "genusfon.h"
#include "imprplanent.h"
#include "planos.h"
#include "popupitm.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_perifericos.h"
#include "prueba_unidad.h"
#include "tipopl.h"
#include "tplopc.h"
#include "velkconf.h"
#include "velkspy.h"
#ifdef SESION_CON_X11
#include "plat_reloj.h"
#include "plat_sistema.h"
#include "plat_x11.h"
#include "servidor_x_prueba.h"
#endif

namespace {

// The frame program's drawing slot: how often the plans asked it to draw.
int s_dibujos = 0;
void dibuja_porticos(vplan_salida_t *, void *, int16_t, int16_t *error)
{
    s_dibujos++;
    if (error != nullptr) *error = 0;
}

class SesionPorticos : public ::testing::TestWithParam<const char *> {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    GuionPrueba guion;
    fncPlanos *fnc = nullptr;
    decltype(Internacional.idioma) idioma_ = 0;
    bool x11_ = false;
#ifdef SESION_CON_X11
    ServidorX servidor_;
#endif

    void SetUp() override
    {
        x11_ = std::string(GetParam()) == "x11";
#ifdef SESION_CON_X11
        if (x11_) {
            ASSERT_TRUE(servidor_.arranca()) << servidor_.error();
            char error[256] = "";
            ASSERT_TRUE(plat_x11_abre(servidor_.pantalla().c_str(), error, sizeof error)) << error;
            plat_sistema_instala(plat_x11_sistema());
            plat_reloj_pon_modo(PLAT_RELOJ_REAL);
        }
#else
        ASSERT_FALSE(x11_) << "this build has no X11 window system";
#endif
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        prueba_instala_fuentes(unidad.actual());
        prueba_instala_perifericos(unidad);
        setenv("VELK_IMPRESORAS", prueba_perfil_impresoras(unidad).c_str(), 1);
        unsetenv(CONF_VELKTEST);
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        std::filesystem::create_directories(unidad.en("DATOS"));
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        guion.instala(bucle_GetVentanaPrincipal());
        // the frame program's table: its own sub-table with its drawing slot
        auto *px = static_cast<fncPLORIX_t *>(mem_calloc(1, sizeof(fncPLORIX_t)));
        px->mp_MetalPlan = dibuja_porticos;
        fnc = fncplano_crea(PRG_PLORIX, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, px, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(fnc, nullptr);
        s_dibujos = 0;
    }
    void TearDown() override
    {
        guion.quita();
        fncplano_libera(fnc);
        pantalla_planta_cierra(&pantalla);
        unsetenv("VELK_IMPRESORAS");
        gen_Termina();
        Internacional.idioma = idioma_;
#ifdef SESION_CON_X11
        if (x11_) {
            plat_sistema_instala(nullptr);
            plat_x11_cierra();
        }
#endif
    }
    const char *sufijo() const { return imprplan_ext_lista_planos(PRG_PLORIX, nullptr, fnc); }
    // The job's list as the frame program left it: one frame plan.
    void lista_de_la_obra()
    {
        plano_t p = {};
        p.tipo = PLANO_PORTICOS_3D;
        tpl_plano_por_defecto(&p, Internacional.norma);
        p.periferico = 2;
        p.dibujar = p.con_cuadro = CIERTO;
        tipo_plano_t t = {};
        t.numero = 1;
        t.lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
        t.lista[0] = p;
        const BOOL grabada = tpl_graba_tipo_plano("OBRA", "/DATOS", sufijo(), &t);
        tpl_libera_tipo_plano(&t);
        ASSERT_TRUE(grabada);
    }
    int32_t entrada()
    {
        return imprplan_planos("BASE", "OBRA", nullptr, 0, 0, nullptr, "", nullptr, nullptr, PRG_PLORIX, "/DATOS",
                               BATCH_NO, nullptr, fnc);
    }
    static qdlog D() { return dlg_GetDlogPtr(); }
    static qitem I(int16_t id) { return dlg_GetItem(D(), id); }
    static int16_t abierto() { return D() != nullptr ? D()->id : -1; }
};

// The options button of the frame plan opens the frame drawing options over
// the selection; the name size changed there and accepted is in PLORIX.PLT
// (read back by the options' own reader); cancelled, the file the user had
// is left as it was.  The selection itself is cancelled: the list stays and
// nothing is drawn.
TEST_P(SesionPorticos, LasOpcionesDeDibujoSeGrabanSoloAlAceptar)
{
    const std::filesystem::path plorix = unidad.en("usr/VELK/PLANOS/PLORIX.PLT");
    struct caso_t {
        const char *nombre;
        int16_t boton;      // of the options dialog: 0 accepts, 1 cancels
        int16_t tamFinal;   // the name size in the file afterwards
    };
    for (const caso_t &c : {caso_t{"aceptado", 0, 4}, caso_t{"cancelado", 1, 1}}) {
        SCOPED_TRACE(c.nombre);
        guion.quita();
        guion.instala(bucle_GetVentanaPrincipal());
        lista_de_la_obra();
        // the options the user had before: name size 1
        defplano_porticos_t antes = {};
        defplano_porticos_defecto(&antes);
        antes.tam_1 = 1;
        ASSERT_TRUE(defplano_graba_porticos(&antes));
        const std::string bytesAntes = UnidadPrueba::lee(plorix);
        int16_t seleccion = -1, opciones = -1, tamVisto = -1;
        guion.paso([&] {
            seleccion = abierto();
            if (seleccion == DLGSELPL_DIALOGO) dlgselpl_func_item(D(), I(DLGSELPL_OPCIONES), nullptr);
        });
        guion.paso([&] {
            opciones = abierto();
            if (opciones != DGOPDIB_DIALOGO) return;
            tamVisto = pop_GetSeleccion(D(), 9);
            pop_SetSeleccion(D(), 9, 4);
            dgopcion_func_item(D(), I(9), nullptr);
        });
        guion.paso([&] {
            if (abierto() != DGOPDIB_DIALOGO) return;
            // the pointer's click reaches the button on the headless screen;
            // on the X server the dialog is ended as that button ends it
            if (x11_) dlg_TerminaDlog(c.boton == 0 ? 1 : 0);
            else GuionPrueba::clic_id(c.boton);
        });
        guion.paso([&] {
            if (abierto() == DLGSELPL_DIALOGO) dlg_TerminaDlog(0);
        });
        EXPECT_EQ(entrada(), -1);
        EXPECT_EQ(seleccion, DLGSELPL_DIALOGO);
        EXPECT_EQ(opciones, DGOPDIB_DIALOGO);
        EXPECT_EQ(tamVisto, 1);   // shown from the file
        defplano_porticos_t leido = {};
        ASSERT_TRUE(defplano_lee_porticos(&leido));
        EXPECT_EQ(leido.tam_1, c.tamFinal);
        EXPECT_EQ(leido.grosor_1, antes.grosor_1);
        if (c.boton == 1) {
            EXPECT_EQ(UnidadPrueba::lee(plorix), bytesAntes);
        }
        // the job's list is the one the program left
        tipo_plano_t t = {};
        ASSERT_TRUE(tpl_lee_tipo_plano("OBRA", "/DATOS", sufijo(), &t, 8, 0, 0, 0, nullptr, nullptr,
                                       Internacional.norma, nullptr));
        EXPECT_EQ(t.numero, 1);
        if (t.numero == 1) {
            EXPECT_EQ(t.lista[0].tipo, PLANO_PORTICOS_3D);
        }
        tpl_libera_tipo_plano(&t);
        EXPECT_EQ(s_dibujos, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, SesionPorticos, ::testing::Values("headless", "x11"),
                         [](const ::testing::TestParamInfo<const char *> &i) { return std::string(i.param); });

}   // namespace
