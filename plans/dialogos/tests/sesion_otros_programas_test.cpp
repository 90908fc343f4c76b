// The plans entry as the suite's other programs reach it: each program
// hands the entry its own table (its program kind and the sub-table of its
// drawing slots) and the job's list of its plans; the selection dialog
// opens on that list with the kind's options panel, and the option files
// and the list are written only when the user accepts.  Run on the
// headless screen and on a private X server.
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
#include "listaitm.h"
#include "planos.h"
#include "plat_caja.h"
#include "popupitm.h"
#include "prueba_fuentes.h"
#include "prueba_lista_dibujos.h"
#include "prueba_pantalla_planta.h"
#include "prueba_perifericos.h"
#include "prueba_unidad.h"
#include "tipopl.h"
#include "tplopc.h"
#include "velkconf.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_primitivas.h"
#ifdef SESION_CON_X11
#include "plat_reloj.h"
#include "plat_sistema.h"
#include "plat_x11.h"
#include "servidor_x_prueba.h"
#endif

namespace {

// The frame program's drawing slot: how often the plans asked it to draw.
int s_dibujos = 0;
void dibuja_porticos(vplan_salida_t *s, void *, int16_t, int16_t *error)
{
    vplan_rectangulo(s, 0, 0, 4.0, 3.0);
    s_dibujos++;
    if (error != nullptr) *error = 0;
}

class SesionOtrosProgramas : public ::testing::TestWithParam<const char *> {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    GuionPrueba guion;
    fncPlanos *fnc = nullptr;
    decltype(Internacional.idioma) idioma_ = 0;
    decltype(Internacional.sistema_unidades) unidades_ = 0;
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
        unidades_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;   // metric, as an installation's settings give it
        prueba_instala_fuentes(unidad.actual());
        prueba_instala_perifericos(unidad);
        setenv("VELK_IMPRESORAS", prueba_perfil_impresoras(unidad).c_str(), 1);
        unsetenv(CONF_VELKTEST);
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        std::filesystem::create_directories(unidad.en("DATOS"));
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        guion.instala(bucle_GetVentanaPrincipal());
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
        Internacional.sistema_unidades = unidades_;
#ifdef SESION_CON_X11
        if (x11_) {
            plat_sistema_instala(nullptr);
            plat_x11_cierra();
        }
#endif
    }
    // The frame program's table: its own sub-table with its drawing slot.
    void tabla_porticos()
    {
        auto *px = static_cast<fncPLORIX_t *>(mem_calloc(1, sizeof(fncPLORIX_t)));
        px->mp_MetalPlan = dibuja_porticos;
        fnc = fncplano_crea(PRG_PLORIX, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, px, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(fnc, nullptr);
    }
    // The stairs program's: its sub-table with the plan drawing slot.
    void tabla_escaleras()
    {
        auto *pe = static_cast<fncEscaleras_t *>(mem_calloc(1, sizeof(fncEscaleras_t)));
        pe->escal_plano_planta = [](vplan_salida_t *s, void *, int16_t) -> int16_t {
            vplan_rectangulo(s, 0, 0, 1.2, 3.0);
            s_dibujos++;
            return 1;
        };
        // a program without a job record: only the steels of its own bars
        auto *med = static_cast<fncMediciones_t *>(mem_calloc(1, sizeof(fncMediciones_t)));
        med->medv_existen_aceros_sin_obra = [](void *) {};
        fnc = fncplano_crea(PRG_TORVIK, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            pe, nullptr, nullptr, nullptr, nullptr, nullptr, med, nullptr);
        ASSERT_NE(fnc, nullptr);
    }
    // The installations program's: its sub-table with the plan list's
    // suffix, its combinations' names and its longitudinal profiles.
    void tabla_instalaciones()
    {
        auto *pi = static_cast<fncInstalaciones_t *>(mem_calloc(1, sizeof(fncInstalaciones_t)));
        pi->inab_ext_lpl_meldra = []() -> const char * { return "LPI"; };
        pi->inab_hay_longitudinales = []() -> int16_t { return CIERTO; };
        // the drawing slots: the network plan and one profile
        pi->inab_plano_meldra = [](vplan_salida_t *s, void *, int16_t) -> int16_t {
            vplan_rectangulo(s, 0, 0, 0.5, 0.2);
            s_dibujos++;
            return 1;
        };
        pi->inab_registra_longitudinales = [](double) -> int32_t { return 1; };
        pi->inab_longitudinal_meldra = [](vplan_salida_t *s, void *, int16_t, int16_t) -> int16_t {
            vplan_rectangulo(s, 0, 0, 2.0, 0.5);
            s_dibujos += 10;
            return 1;
        };
        pi->inab_obtiene_textos_combinaciones = [](int32_t *numero) -> const char ** {
            static const char *const nombres[] = {"ELU 1", "ELS"};
            *numero = 2;
            auto **t = static_cast<const char **>(mem_malloc(2 * sizeof(const char *)));
            t[0] = nombres[0];
            t[1] = nombres[1];
            return t;
        };
        fnc = fncplano_crea(PRG_MELDRA, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, pi, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(fnc, nullptr);
    }
    const char *sufijo() const { return imprplan_ext_lista_planos(fnc->tipo, nullptr, fnc); }
    // The job's list as the program left it: one plan of each kind given.
    void lista_de_la_obra(std::initializer_list<int32_t> tipos = {PLANO_PORTICOS_3D})
    {
        tipo_plano_t t = {};
        t.numero = (int32_t)tipos.size();
        t.lista = static_cast<plano_t *>(mem_calloc(tipos.size(), sizeof(plano_t)));
        int32_t i = 0;
        for (int32_t tipo : tipos) t.lista[i++] = plano_de(tipo);
        const BOOL grabada = tpl_graba_tipo_plano("OBRA", "/DATOS", sufijo(), &t);
        tpl_libera_tipo_plano(&t);
        ASSERT_TRUE(grabada);
    }
    static plano_t plano_de(int32_t tipo)
    {
        plano_t p = {};
        p.tipo = tipo;
        tpl_plano_por_defecto(&p, Internacional.norma);
        p.periferico = 2;
        if (tipo == PLANO_ESCALERAS) {   // the plan view alone drawn, at 1:50
            p.u.pl_escaleras.dibujar_planta = 1;
            p.u.pl_escaleras.dibujar_seccion = 0;
            p.u.pl_escaleras.divEscalaPlanta = 50;
        }
        p.dibujar = p.con_cuadro = CIERTO;
        return p;
    }
    int32_t entrada()
    {
        return imprplan_planos("BASE", "OBRA", nullptr, 0, 0, nullptr, "", nullptr, nullptr, fnc->tipo, "/DATOS",
                               BATCH_NO, nullptr, fnc);
    }
    tipo_plano_t lista_leida() const
    {
        tipo_plano_t t = {};
        EXPECT_TRUE(tpl_lee_tipo_plano("OBRA", "/DATOS", sufijo(), &t, 8, 0, 0, 0, nullptr, nullptr,
                                       Internacional.norma, nullptr));
        return t;
    }
    // The end of a dialog as the pointer on its button gives it: the click
    // on the headless screen, the dialog's own end on the X server.
    void termina_con(int16_t boton, int16_t valor) const
    {
        if (x11_) dlg_TerminaDlog(valor);
        else GuionPrueba::clic_id(boton);
    }
    // The composition list holds one family of the run's device whose
    // plot files include one named base (".PLT" and folder aside).
    void expect_familia_con(const std::string &base) const
    {
        const prueba_lista_dibujos_t l =
            prueba_lista_dibujos(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
        ASSERT_TRUE(l.ok) << l.error;
        size_t familias = 0;
        for (const auto &d : l.perifericos) familias += d.familias.size();
        EXPECT_GE(familias, 1u);
        bool hallado = false;
        for (const std::string &f : prueba_lista_dibujos_ficheros(l)) hallado = hallado || f.find(base) != std::string::npos;
        EXPECT_TRUE(hallado) << base;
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
TEST_P(SesionOtrosProgramas, LasOpcionesDeDibujoSeGrabanSoloAlAceptar)
{
    tabla_porticos();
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
            if (abierto() == DGOPDIB_DIALOGO) termina_con(c.boton, c.boton == 0 ? 1 : 0);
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
        tipo_plano_t t = lista_leida();
        EXPECT_EQ(t.numero, 1);
        if (t.numero == 1) {
            EXPECT_EQ(t.lista[0].tipo, PLANO_PORTICOS_3D);
        }
        tpl_libera_tipo_plano(&t);
        EXPECT_EQ(s_dibujos, 0);
    }
}

// The frame plan accepted in the selection is drawn by the program's slot
// and its family is in the composition list.
TEST_P(SesionOtrosProgramas, PorticosAceptadosSeDibujan)
{
    tabla_porticos();
    lista_de_la_obra();
    int16_t seleccion = -1;
    guion.paso([&] {
        seleccion = abierto();
        if (seleccion == DLGSELPL_DIALOGO) termina_con(DLGSELPL_ACEPTAR, 1);
    });
    plat_caja_reinicia();
    for (int i = 0; i < 4; i++) plat_caja_encola_respuesta(PLAT_IDOK);
    entrada();
    std::string cajas;
    for (int i = 0; i < plat_caja_num_mostradas(); i++) cajas += std::string(plat_caja_mostrada(i)->texto) + "\n";
    EXPECT_EQ(seleccion, DLGSELPL_DIALOGO);
    EXPECT_EQ(cajas.find("tipo 5"), std::string::npos) << cajas;
    EXPECT_EQ(s_dibujos, 1);
    expect_familia_con("PORTIC01");
}

// The stairs program's plan: the panel's plan scale typed, the stairs
// drawing options opened by the options button with the outline thickness
// changed and accepted (ESCALERA.PLT read back), then the selection
// accepted: the job's list holds the new scale, and the plan view is drawn
// by the program's slot into the composition list.
TEST_P(SesionOtrosProgramas, EscalerasConSusOpcionesYLaListaAceptada)
{
    tabla_escaleras();
    lista_de_la_obra({PLANO_ESCALERAS});
    defplano_escaleras_t antes = {};
    defplano_escaleras_defecto(&antes);
    const int16_t grosor = antes.contorno_grosor == 3 ? 1 : 3;
    int16_t seleccion = -1, opciones = -1;
    bool escalaVisible = false;
    guion.paso([&] {
        seleccion = abierto();
        if (seleccion != DLGSELPL_DIALOGO) return;
        escalaVisible = dlg_ItemVisible(I(DLGSELPL_ESCALA_H)) != FALSO;
        dlg_SetTextoItem(D(), I(DLGSELPL_ESCALA_H), "75");
        dlgselpl_func_item(D(), I(DLGSELPL_ESCALA_H), nullptr);
        dlgselpl_func_item(D(), I(DLGSELPL_OPCIONES), nullptr);
    });
    guion.paso([&] {
        opciones = abierto();
        if (opciones != DLGESCA_DIALOGO) return;
        pop_SetSeleccion(D(), 4, grosor);
        I(4)->func(D(), I(4), nullptr);
    });
    guion.paso([&] {
        if (abierto() == DLGESCA_DIALOGO) termina_con(0, 1);
    });
    guion.paso([&] {
        if (abierto() == DLGSELPL_DIALOGO) termina_con(DLGSELPL_ACEPTAR, 1);
    });
    // whatever the run asks is answered
    plat_caja_reinicia();
    for (int i = 0; i < 4; i++) plat_caja_encola_respuesta(PLAT_IDOK);
    entrada();
    std::string cajas;
    for (int i = 0; i < plat_caja_num_mostradas(); i++) cajas += std::string(plat_caja_mostrada(i)->texto) + "\n";
    // the stairs plan is drawn by the program's slot, and its family is in the composition list
    EXPECT_EQ(cajas.find("tipo 15"), std::string::npos) << cajas;
    EXPECT_EQ(s_dibujos, 1);
    expect_familia_con("ESCPL01");
    EXPECT_EQ(seleccion, DLGSELPL_DIALOGO);
    EXPECT_EQ(opciones, DLGESCA_DIALOGO);
    EXPECT_TRUE(escalaVisible);
    defplano_escaleras_t leido = {};
    ASSERT_TRUE(defplano_lee_escaleras(&leido));
    EXPECT_EQ(leido.contorno_grosor, grosor);
    tipo_plano_t t = lista_leida();
    ASSERT_EQ(t.numero, 1);
    EXPECT_EQ(t.lista[0].tipo, PLANO_ESCALERAS);
    EXPECT_EQ(t.lista[0].u.pl_escaleras.divEscalaPlanta, 75);
    tpl_libera_tipo_plano(&t);
}

// The installations program's two plans: the network plan's divisor typed
// in its panel, then the second line chosen and the profile's horizontal
// divisor typed in its own; accepted, the job's list holds both values.
TEST_P(SesionOtrosProgramas, InstalacionesConSusDosPaneles)
{
    tabla_instalaciones();
    lista_de_la_obra({PLANO_MELDRA, PLANO_MELDRA_LONGIT});
    int16_t seleccion = -1;
    bool red = false, perfil = false;
    guion.paso([&] {
        seleccion = abierto();
        if (seleccion != DLGSELPL_DIALOGO) return;
        red = dlg_ItemVisible(I(DLGSELPL_INST_ESCALA)) != FALSO;
        dlg_SetTextoItem(D(), I(DLGSELPL_INST_ESCALA), "150");
        dlgselpl_func_item(D(), I(DLGSELPL_INST_ESCALA), nullptr);
    });
    guion.paso([&] {
        if (abierto() != DLGSELPL_DIALOGO) return;
        li_SetCeldaActual(I(DLGSELPL_LISTA), 1, 0);
        dlgselpl_func_item(D(), I(DLGSELPL_LISTA), nullptr);
    });
    guion.paso([&] {
        if (abierto() != DLGSELPL_DIALOGO) return;
        perfil = dlg_ItemVisible(I(DLGSELPL_LONG_ESCALA_H)) != FALSO &&
                 dlg_ItemVisible(I(DLGSELPL_INST_ESCALA)) == FALSO;
        dlg_SetTextoItem(D(), I(DLGSELPL_LONG_ESCALA_H), "250");
        dlgselpl_func_item(D(), I(DLGSELPL_LONG_ESCALA_H), nullptr);
    });
    guion.paso([&] {
        if (abierto() == DLGSELPL_DIALOGO) termina_con(DLGSELPL_ACEPTAR, 1);
    });
    plat_caja_reinicia();
    for (int i = 0; i < 6; i++) plat_caja_encola_respuesta(PLAT_IDOK);
    entrada();
    // both plans drawn by the program's slots, each family in the composition list
    EXPECT_EQ(s_dibujos, 11);
    expect_familia_con("MELDRA01");
    expect_familia_con("IN_L0101");
    EXPECT_EQ(seleccion, DLGSELPL_DIALOGO);
    EXPECT_TRUE(red);
    EXPECT_TRUE(perfil);
    tipo_plano_t t = lista_leida();
    ASSERT_EQ(t.numero, 2);
    EXPECT_EQ(t.lista[0].tipo, PLANO_MELDRA);
    EXPECT_EQ(t.lista[0].u.pl_meldra.divEscala, 150);
    EXPECT_EQ(t.lista[1].tipo, PLANO_MELDRA_LONGIT);
    EXPECT_EQ(t.lista[1].u.pl_meldra_longit.divEscalaH, 250);
    tpl_libera_tipo_plano(&t);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, SesionOtrosProgramas, ::testing::Values("headless", "x11"),
                         [](const ::testing::TestParamInfo<const char *> &i) { return std::string(i.param); });

}   // namespace
