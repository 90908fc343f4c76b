// What TRABEX registers of the plans environment at start: the
// foundation-load plan writes its composition-list lines through the
// environment's writers (title block, tables, drawing header, drawing data,
// its four corners in paper metres and a rectangle, as the composition reads
// them, in centimetres); the beam-sheet views keep their choice in the job's
// real plan lists <job>.LPN and <job>.LPQ (version 42), which keep the rest
// of what the user set up in them; the plan kinds' layer tables fill the
// floor sheets', beam sheets' and frame elevations' layer slots.
#include <gtest/gtest.h>

#include <string>

#include "capausr.h"
#include "dibelpla.h"
#include "plumytam.h"
#include "velkdir.h"
#include "vplan.h"
#include <vector>
#include "descapa.h"
#include "planos.h"
#include "plcarcim.h"
#include "servplan.h"
#include "velkcapa.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "fncplano.h"
#include "imprplanent.h"
#include "selport.h"
#include "selport_lista.h"
#include "tipopl.h"
#include "uni.h"
#include "velkspy.h"
#include "velkstr.h"
#include "prueba_informes.h"
#include "servicios.h"
#include "tpllista.h"
#include "velkdet.h"

namespace {

class ListaDibujosTrabex : public PruebaCajas {};

TEST_F(ListaDibujosTrabex, ElPlanoDeCargasEscribeConLosEscritoresDelEntorno)
{
    trabex_registra_servicios();
    const plcarcim_servicios_t *s = plcarcim_servicios();
    ASSERT_NE(s->graba_cajetin, nullptr);
    ASSERT_NE(s->graba_tablas, nullptr);
    ASSERT_NE(s->graba_dibujo, nullptr);
    ASSERT_NE(s->graba_datos_dibujo, nullptr);
    ASSERT_NE(s->graba_contorno, nullptr);
    ASSERT_NE(s->graba_rectangulo, nullptr);
    ASSERT_NE(s->num_detalles, nullptr);
    ASSERT_NE(s->graba_detalles, nullptr);
    FILE *f = tpl_abre_lista_en("/usr/VELK/TEMPORAL/DIBUJOS.LST", NULL, NULL, 0, FALSO);
    ASSERT_NE(f, nullptr);
    const cajetin_plano_t vacio = {0, CAJ_VACIO, 0.18, 0.06, ""};
    fputs("1, ", f);
    s->graba_cajetin(f, &vacio);
    s->graba_tablas(f);
    s->graba_dibujo(f, 2, "Cargas en cimentacion n.1", 0);
    fputs("1\r\n", f);
    s->graba_datos_dibujo(f);
    const double x[4] = {0.0, 0.5, 0.5, 0.0}, y[4] = {0.0, 0.0, 0.25, 0.25};
    s->graba_contorno(f, x, y, 4);
    s->graba_rectangulo(f, 0.1, 0.05);
    // a plan of one detail: counted with the drawing's parts and written after them
    vplan_contorno_t c;
    vplan_inicia_contorno(&c);
    c.xmin = c.ymin = 0;
    c.xmax = 1000;
    c.ymax = 500;
    det_detalle_t uno = {const_cast<char *>("/D1.fpl"), 0, const_cast<char *>("Junta"), c};
    const det_detalles_t detalles = {1, &uno};
    EXPECT_EQ(s->num_detalles(&detalles), 1);
    uint16_t contador = 1;
    s->graba_detalles(f, &detalles, &contador);
    EXPECT_EQ(contador, 2);
    ASSERT_TRUE(tpl_cierra_lista_dibujos(f));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")),
              "1, 18.000000, 6.000000, <VACIO>\r\n0\r\n1\r\n2\r\nCargas en cimentacion n.1\r\n0\r\n1\r\n0\r\n"
              "4\r\n0.000000, 0.000000\r\n50.000000, 0.000000\r\n50.000000, 25.000000\r\n0.000000, 25.000000\r\n"
              "4\r\n0., 0.\r\n10.000000, 0.\r\n10.000000, 5.000000\r\n0., 5.000000\r\n"
              "1\r\n0\r\n0\r\nJunta\r\n/usr/VELK/PLANOS/DETAL000/D1.fpl\r\n0\r\n");
}

TEST_F(ListaDibujosTrabex, LasVistasDeVigasGuardanSuEleccionEnLaListaDePlanos)
{
    trabex_registra_servicios();
    const selport_servicios_t *s = selport_servicios();
    // the plans environment's own suffix, reader and writer
    EXPECT_EQ(s->tpl_nombre_fichero, imprplan_ext_lista_planos);
    EXPECT_EQ(s->tpl_lee_tipo_plano, tpl_lee_tipo_plano);
    EXPECT_EQ(s->tpl_graba_tipo_plano, tpl_graba_tipo_plano);
    EXPECT_EQ(s->fnc_crea_envolventes, fncplano_crea_envolventes);
    EXPECT_EQ(s->fnc_crea_etiquetas, fncplano_crea_etiquetas);
    EXPECT_EQ(s->fnc_libera, fncplano_libera);
    EXPECT_EQ(s->impr_lanza_planos, imprplan_planos);
    strcpy(uni_nombreObra, "OBRA1");
    const char *carpeta = "/usr/VELK/OBRAS/OBRA1";
    // A list the user set up before: an empty title block and a field text.
    tipo_plano_t previa = {};
    previa.numero = 1;
    previa.lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
    previa.lista[0].tipo = PLANO_ENVOL_VIGAS;
    tpl_plano_por_defecto(&previa.lista[0], 1);
    previa.numCajetines = 1;
    previa.listaCaj = static_cast<cajetin_plano_t *>(mem_calloc(1, sizeof(cajetin_plano_t)));
    previa.listaCaj[0] = {0, CAJ_VACIO, 0.2, 0.1, ""};
    previa.numCampos = 1;
    previa.campoCaj = static_cast<campo_cajetin_t *>(mem_calloc(1, sizeof(campo_cajetin_t)));
    previa.campoCaj[0] = {cad_duplica("@OBRA"), cad_duplica("Viviendas")};
    ASSERT_TRUE(tpl_graba_tipo_plano("OBRA1", carpeta, "LPN", &previa));
    tpl_libera_tipo_plano(&previa);

    EXPECT_STREQ(s->tpl_nombre_fichero(PRG_TRABEX_ENVOLVENTES, NULL, NULL), "LPN");
    tipo_plano_t tp = {};
    tp.numero = 1;
    tp.lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
    plano_t &p = *tp.lista;
    p.tipo = PLANO_ENVOL_VIGAS;
    p.u.pl_envol_vigas.divEscala = 100;
    p.u.pl_envol_vigas.tamanyoVertical = 250;
    p.u.pl_envol_vigas.dibujarMomentos = p.u.pl_envol_vigas.dibujarCortantes = CIERTO;
    p.u.pl_envol_vigas.porcentajeMomentos = 60;
    p.u.pl_envol_vigas.porcentajeCortantes = 40;
    p.u.pl_envol_vigas.grupos.numGruposSel = 2;
    p.u.pl_envol_vigas.grupos.seleccion_en_grupo = static_cast<seleccion_grupo_t *>(mem_calloc(2, sizeof(seleccion_grupo_t)));
    p.u.pl_envol_vigas.grupos.seleccion_en_grupo[0] = {0, SEL_GRUPO_NINGUNO, 0, NULL};
    p.u.pl_envol_vigas.grupos.seleccion_en_grupo[1] = {1, SEL_GRUPO_VARIOS, 2, static_cast<uint16_t *>(mem_calloc(2, sizeof(uint16_t)))};
    p.u.pl_envol_vigas.grupos.seleccion_en_grupo[1].elementos[0] = 3;
    p.u.pl_envol_vigas.grupos.seleccion_en_grupo[1].elementos[1] = 1;
    ASSERT_TRUE(selport_lista_graba(&tp, PRG_TRABEX_ENVOLVENTES, carpeta, 2, 5));
    const std::string texto = UnidadPrueba::lee(unidad.en("usr/VELK/OBRAS/OBRA1/OBRA1.LPN"));
    EXPECT_EQ(texto.rfind("42\t; Version\r\n1\t; Numero de planos\r\n18, 0\t; Tipo de plano y Periferico\r\n", 0), 0u)
        << texto;
    EXPECT_NE(texto.find("100\t; Divisor de la escala horizontal\r\n2\t\r\nsin_seleccion\r\n1\t0\t\r\n"
                         "con_seleccion\r\n2\t2\t\r\n3\t1\t\r\n250\t"),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find("sin_torsores\r\n60, 40\t"), std::string::npos);
    EXPECT_NE(texto.find("V\t; Cajetin vacio\r\n0.2, 0.1\t"), std::string::npos);   // kept
    EXPECT_NE(texto.find("@OBRA\r\nViviendas\r\n"), std::string::npos);
    // Read back, the view gets its choice.
    tipo_plano_t leido = {};
    ASSERT_TRUE(selport_lista_lee(&leido, PRG_TRABEX_ENVOLVENTES, carpeta, 2, 5));
    ASSERT_EQ(leido.numero, 1);
    EXPECT_EQ(leido.lista->tipo, PLANO_ENVOL_VIGAS);
    EXPECT_EQ(leido.lista->u.pl_envol_vigas.tamanyoVertical, 250);
    EXPECT_EQ(leido.lista->u.pl_envol_vigas.porcentajeMomentos, 60);
    ASSERT_EQ(leido.lista->u.pl_envol_vigas.grupos.numGruposSel, 2);
    EXPECT_EQ(leido.lista->u.pl_envol_vigas.grupos.seleccion_en_grupo[0].tipo_seleccion, SEL_GRUPO_NINGUNO);
    ASSERT_EQ(leido.lista->u.pl_envol_vigas.grupos.seleccion_en_grupo[1].nElementos, 2);
    EXPECT_EQ(leido.lista->u.pl_envol_vigas.grupos.seleccion_en_grupo[1].elementos[0], 3);
    selport_libera_tipo_plano(&leido);
    selport_libera_tipo_plano(&tp);
    // The labels' list: its header text.
    EXPECT_STREQ(s->tpl_nombre_fichero(PRG_TRABEX_ETIQUETAS, NULL, NULL), "LPQ");
    tp.numero = 1;
    tp.lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
    tp.lista->tipo = PLANO_ETIQ_VIGAS;
    tp.lista->u.pl_etiq_vigas.divEscala = 75;
    tp.lista->u.pl_etiq_vigas.por_plantas = CIERTO;
    tp.lista->u.pl_etiq_vigas.cabeceraEtiqueta = cad_duplica("Vigas de la planta");
    ASSERT_TRUE(selport_lista_graba(&tp, PRG_TRABEX_ETIQUETAS, carpeta, 1, 5));
    ASSERT_TRUE(selport_lista_lee(&leido, PRG_TRABEX_ETIQUETAS, carpeta, 1, 5));
    ASSERT_EQ(leido.numero, 1);
    EXPECT_STREQ(leido.lista->u.pl_etiq_vigas.cabeceraEtiqueta, "Vigas de la planta");
    EXPECT_TRUE(leido.lista->u.pl_etiq_vigas.por_plantas);
    selport_libera_tipo_plano(&leido);
    selport_libera_tipo_plano(&tp);
    // A damaged list is reported and not read; the file stays.
    UnidadPrueba::escribe(unidad.en("usr/VELK/OBRAS/OBRA1/OBRA1.LPQ"), "42\r\n1\r\n19, 0\r\nX\r\n");
    BOOL r = CIERTO;
    auto cajas = prueba_informes([&] { r = selport_lista_lee(&leido, PRG_TRABEX_ETIQUETAS, carpeta, 1, 5); });
    EXPECT_FALSE(r);
    EXPECT_EQ(leido.numero, 0);
    ASSERT_FALSE(cajas.empty());
    EXPECT_NE(cajas.back().find("OBRA1.LPQ"), std::string::npos);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/OBRAS/OBRA1/OBRA1.LPQ")), "42\r\n1\r\n19, 0\r\nX\r\n");
    uni_nombreObra[0] = '\0';
}

}  // namespace

namespace {

// The layer tables reach the floor and beam sheets and the frame elevations
// from TRABEX's start: the floor plans' table through the floor program's
// slots, a renamed layer of PLANTA.CAP included, and the descriptors of the
// lower layers through the environment's slot tables.
class CapasTrabex : public PruebaCatalogo {
protected:
    CapasTrabex() : PruebaCatalogo(2400) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, static_cast<int16_t>(Internacional.idioma));
    }
    void TearDown() override
    {
        msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
        PruebaCatalogo::TearDown();
    }
};

TEST_F(CapasTrabex, LasTablasDeCapasLlenanLasRanurasAlArrancar)
{
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/PLANTA.CAP"),
                          "0;\tVersion\nx\n1;\tNombres\n349;\tPilares\nPILARES_NUEVOS\n1;\tColores\n349;\tp\n17\n");
    trabex_registra_servicios();
    const sp_servicios_t *sp = sp_servicios();
    ASSERT_NE(sp->lee_capas_usuario, nullptr);
    capas_t *planta = sp->lee_capas_usuario(PLANO_PLANTA);
    BYTE color = 0;
    EXPECT_STREQ(sp->busca_capa(349, planta, &color), "PILARES_NUEVOS");
    EXPECT_EQ(color, 17);
    EXPECT_STREQ(sp->busca_capa(347, planta, &color), "msg348");
    EXPECT_EQ(color, 1);
    EXPECT_EQ(sp->busca_capa(9999, planta, &color), nullptr);   // not of this kind
    sp->libera_capas(planta);
    const fncCapasUsuario_t *u = fnccapausr_tabla();
    ASSERT_NE(u->lee_capas_usuario, nullptr);
    ASSERT_NE(u->opcapa_inicia, nullptr);
    capas_t *vigas = u->lee_capas_usuario(PLANO_VIGAS);
    opcCapa_t d;
    u->opcapa_inicia(&d, 1526, vigas);
    u->libera_capas(vigas);
    EXPECT_STREQ(d.nombre, "msg1527");
    EXPECT_EQ(d.color, 5);
    EXPECT_NE(fnccapa_tabla()->dcpcapa_activa_capa, nullptr);
    dcpcapa_libera(&d);
}

// The beam sheets' options come from the installation's files at TRABEX's
// start: an ENVOLVEN.PLT whose first size is muy_grande and whose third
// thickness is muy_gruesa gives the envelope sheet's first element that
// text height and its fourth that pen; an ETIQUETA.PLT refused (a newer
// version) leaves the label sheet on the defaults, said once.
TEST_F(CapasTrabex, LasOpcionesDeLasHojasDeVigasSeLeenDeSusFicheros)
{
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/ENVOLVEN.PLT"),
                          "1\t\r\nmuy_grande\r\nnormal\r\nnormal\r\nnormal\r\nnormal\r\nnormal\r\nmuy_gruesa\r\nnormal\r\n"
                          "normal\r\n");
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/ETIQUETA.PLT"), "2\t\r\n");
    trabex_registra_servicios();
    const sp_servicios_t *sp = sp_servicios();
    ASSERT_NE(sp->lee_opciones_envolventes, nullptr);
    ASSERT_NE(sp->lee_opciones_etiquetas, nullptr);
    vdir_crea_directorios_de_fichero("/PLANOS/OPC.FPL");
    vplan_salida_t *salida = vplan_crea_salida_fpl("/PLANOS/OPC.FPL");
    ASSERT_NE(salida, nullptr);
    array_t *e = dibelpla_crea_elementos(salida, PLANO_ENVOL_VIGAS, NULL, 100);
    ASSERT_EQ(arr_GetNumElementos(e), 9u);
    double grande = 0, normal = 0;
    plumytam_altura_texto(100, 4, &grande);
    plumytam_altura_texto(100, 2, &normal);
    const elemento_plano_t *texto = static_cast<const elemento_plano_t *>(arr_GetPuntero(e, 0));
    EXPECT_DOUBLE_EQ(texto->altura, 100 * grande);
    EXPECT_NE(grande, normal);
    EXPECT_EQ(static_cast<const elemento_plano_t *>(arr_GetPuntero(e, 3))->pluma, plumytam_pluma_grosor(0, 4));
    EXPECT_EQ(static_cast<const elemento_plano_t *>(arr_GetPuntero(e, 2))->pluma, plumytam_pluma_grosor(0, 2));
    arr_DestruirPunteros(e, mem_free);
    std::vector<std::string> cajas = prueba_informes([&] {
        array_t *t = dibelpla_crea_elementos(salida, PLANO_ETIQ_VIGAS, NULL, 75);
        EXPECT_EQ(arr_GetNumElementos(t), 12u);
        arr_DestruirPunteros(t, mem_free);
    });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("ETIQUETA.PLT"), std::string::npos) << cajas[0];
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/ETIQUETA.PLT")), "2\t\r\n");
    vplan_cierra_salida(salida);
}

// The foundation-load plan takes CARGCIM.PLT's units switch and size at
// TRABEX's start: without the file the installation's defaults (on, grande),
// with a file that switches them off, off.
TEST_F(CapasTrabex, ElPlanoDeCargasLeeCargcim)
{
    trabex_registra_servicios();
    ASSERT_NE(plcarcim_servicios()->lee_configuracion, nullptr);
    defplano_cargcim_t c;
    plcarcim_lee_configuracion(&c);
    EXPECT_TRUE(c.con_unidades_y_signos);
    EXPECT_EQ(c.unidades_y_signos_tam, 3);
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/CARGCIM.PLT"),
                          "2;\tVersion\r\n0\t; estilo texto\r\ngrande\r\nnormal\r\npequenyo\r\nnormal\r\n0.001\t;\r\n"
                          "0.001\t;\r\nsin_unidades_y_signos\r\nnormal\r\nfina\r\nnormal\r\nmuy_grande\r\n");
    plcarcim_lee_configuracion(&c);
    EXPECT_FALSE(c.con_unidades_y_signos);
}

}   // namespace
