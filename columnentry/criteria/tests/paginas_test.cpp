// Tests of the beam criteria pages and their dialogs, driven as a user
// would: the rows of a page, check boxes, value boxes and the hook and
// stirrup-length dialogs; what an accepted or cancelled dialog leaves in
// the job's options and in the reference of the code.
#include "critdisp.h"

#include <gtest/gtest.h>

#include <string>

#include "../../../job/tests/cajas_obra.h"
#include "../../jobdata/tests/guion.h"
#include "dgarjac.h"
#include "dgrecub.h"
#include "dlgpre.h"
#include "dopmonta.h"
#include "utilbmp.h"
#include "dlgpat.h"
#include "ep2menu.h"
#include "herram.h"
#include "opccalc.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class Paginas : public PruebaGuion {
protected:
    void SetUp() override
    {
        PruebaGuion::SetUp();
        vig = opccalc_opcvigas_defecto(1);
        def = opccalc_opcvigas_defecto(1);
    }
    void TearDown() override
    {
        opccalc_libera_opcvigas(vig);
        opccalc_libera_opcvigas(def);
        PruebaGuion::TearDown();
    }
    opcVigas_t *vig = nullptr, *def = nullptr;
};

TEST_F(Paginas, NegativosDeVigas)
{
    // the check box accepted with its value unchanged: nothing to carry
    vig->negativos_simetricos_un_tramo = def->negativos_simetricos_un_tramo = 0;
    guion({fila(1), marca(false), cancela()});
    EXPECT_EQ(critdisp_negativos_vigas(vig, def), 0);
    // changed, then a cancelled percentage box and a percentage out of range
    vig->porcentaje_negativos_simetricos = def->porcentaje_negativos_simetricos = 20;
    guion({fila(1), marca(true), fila(2), valor("35", false), fila(2), valor("150"), cancela()});
    EXPECT_EQ(critdisp_negativos_vigas(vig, def), 1);
    EXPECT_EQ(vig->negativos_simetricos_un_tramo, 1);
    EXPECT_EQ(def->negativos_simetricos_un_tramo, 1);
    EXPECT_EQ(vig->porcentaje_negativos_simetricos, 20);   // 150 refused: the last accepted value stays
    // a percentage accepted
    guion({fila(2), valor("35"), cancela()});
    EXPECT_EQ(critdisp_negativos_vigas(vig, def), 1);
    EXPECT_EQ(def->porcentaje_negativos_simetricos, 35);
    // the page's title and rows come from the mode's catalog
    ASSERT_FALSE(guion_titulos().empty());
    EXPECT_EQ(guion_titulos()[0], "Negativos de vigas");
}

// A job value that already differs from the reference is carried by an
// accepted dialog even without an edit; a cancelled one carries nothing.
TEST_F(Paginas, DiferenciaPrevia)
{
    vig->negativos_simetricos_un_tramo = 1;
    def->negativos_simetricos_un_tramo = 0;
    guion({fila(1), marca(true, false), cancela()});
    EXPECT_EQ(critdisp_negativos_vigas(vig, def), 0);
    EXPECT_EQ(def->negativos_simetricos_un_tramo, 0);
    guion({fila(1), marca(true), cancela()});
    EXPECT_EQ(critdisp_negativos_vigas(vig, def), 1);
    EXPECT_EQ(def->negativos_simetricos_un_tramo, 1);
}

// Hooks: 200 cm accepted, 201 refused; the length hidden with radio 3 is
// still written back; the positive page touches only the bottom bars.
TEST_F(Paginas, Patillas)
{
    std::string mostrado;
    bool visible = true;
    vig->crit_pata_positivos = def->crit_pata_positivos = 0;
    vig->pata_maxima_positivos_metros = def->pata_maxima_positivos_metros = 0.5;
    const double negativos = vig->pata_maxima_negativos_metros;
    guion({fila(2),
           [&](qdlog d) {
               qitem l = dlg_GetItem(d, 7);
               mostrado = dlg_GetTextoItem(l);
               teclea(d, l, "201");
               EXPECT_STREQ(dlg_GetTextoItem(l), "50");
               teclea(d, l, "200");
               EXPECT_STREQ(dlg_GetTextoItem(l), "200");
               qitem r3 = dlg_GetItem(d, 3);
               dlg_MarcaRadio(d, r3);
               r3->func(d, r3, nullptr);
               visible = dlg_ItemVisible(l);
               dlg_TerminaDlog(1);
           },
           cancela()});
    EXPECT_EQ(critdisp_positivos_vigas(vig, def), 1);
    EXPECT_EQ(mostrado, "50");
    EXPECT_FALSE(visible);
    EXPECT_EQ(vig->crit_pata_positivos, 1);
    EXPECT_EQ(vig->pata_maxima_positivos_metros, 2.0);
    EXPECT_EQ(def->pata_maxima_positivos_metros, 2.0);
    EXPECT_EQ(def->crit_pata_positivos, 1);
    EXPECT_EQ(vig->pata_maxima_negativos_metros, negativos);
    // opened again with criterion 1: the length hidden; radio 4 shows it
    guion({[&](qdlog d) {
        visible = dlg_ItemVisible(dlg_GetItem(d, 7));
        qitem r4 = dlg_GetItem(d, 4);
        dlg_MarcaRadio(d, r4);
        r4->func(d, r4, nullptr);
        EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(d, 7)));
        EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(d, 5)));
        dlg_TerminaDlog(0);
    }});
    uint16_t crit = 1;
    double largo = 2.0;
    EXPECT_EQ(dlgpat_patillas(&crit, &largo), 0);
    EXPECT_FALSE(visible);
    EXPECT_EQ(crit, 1);   // cancelled: left alone
}

// The stirrup reinforcement lengths: the order of the two kept by entry and
// by acceptance, with its messages; an untouched value keeps its metres.
TEST_F(Paginas, LongitudesDeRefuerzo)
{
    vig->long_refuerzo_estribos_despreciar = def->long_refuerzo_estribos_despreciar = 0.29;
    vig->long_min_refuerzo_estribos = def->long_min_refuerzo_estribos = 0.8;
    guion({fila(1), acepta(), cancela()});
    EXPECT_EQ(critdisp_estribos_vigas(vig, def), 0);   // accepted untouched: nothing carried
    EXPECT_EQ(vig->long_refuerzo_estribos_despreciar, 0.29);

    std::string des, min;
    std::vector<std::string> avisos;
    guion({fila(1),
           [&](qdlog d) {
               qitem i6 = dlg_GetItem(d, 6), i7 = dlg_GetItem(d, 7);
               des = dlg_GetTextoItem(i6);
               min = dlg_GetTextoItem(i7);
               teclea(d, i7, "29");   // not above the ignored length: #712#
               EXPECT_STREQ(dlg_GetTextoItem(i7), "80");
               teclea(d, i6, "26");   // out of range, silently
               EXPECT_STREQ(dlg_GetTextoItem(i6), "29");
               teclea(d, i6, "12.5");
               teclea(d, i7, "12.5");   // equal: #712#
               teclea(d, i7, "100");
               dlg_TerminaDlog(1);
           },
           aviso(&avisos), aviso(&avisos), cancela()});
    EXPECT_EQ(critdisp_estribos_vigas(vig, def), 1);
    EXPECT_EQ(des, "29");
    EXPECT_EQ(min, "80");
    EXPECT_DOUBLE_EQ(vig->long_refuerzo_estribos_despreciar, 0.125);
    EXPECT_DOUBLE_EQ(def->long_min_refuerzo_estribos, 1.0);
    ASSERT_EQ(avisos.size(), 2u);
    for (const std::string &a : avisos) EXPECT_NE(a.find("mayor que la longitud a despreciar"), std::string::npos) << a;
}

// A job whose stored lengths break the order opens the dialog with them;
// acceptance is refused (#711#) until the order holds.
TEST_F(Paginas, OrdenRotoEnLaObra)
{
    double des = 0.5, min = 0.3;
    int fines = 0;
    std::vector<std::string> avisos;
    guion({[&](qdlog d) {
        EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 6)), "50");
        EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 7)), "30");
        dlg_TerminaDlog(1);   // refused: the dialog goes on
        fines++;
        dlg_SetFuncDlog(d, [](qdlog d2, qevt) -> int16_t {
            teclea(d2, dlg_GetItem(d2, 7), "60");
            dlg_SetFuncDlog(d2, guion_hecha);
            dlg_TerminaDlog(1);
            return 1;
        });
    }, aviso(&avisos)});
    EXPECT_EQ(dgarjac_longitudes_refuerzo(&des, &min), 1);
    EXPECT_EQ(fines, 1);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("menor que la longitud m"), std::string::npos) << avisos[0];
    EXPECT_EQ(des, 0.5);
    EXPECT_DOUBLE_EQ(min, 0.6);
}

// Check boxes and the precast choice of the stirrup page.
TEST_F(Paginas, EstribosDeVigas)
{
    vig->simetria_estribos = def->simetria_estribos = 1;
    vig->estribos_distinto_diametro = def->estribos_distinto_diametro = 0;
    vig->macizar_antes_de_celosias = def->macizar_antes_de_celosias = 1;
    guion({fila(2), marca(false), fila(3), marca(true), fila(4), radio(1), cancela()});
    EXPECT_EQ(critdisp_estribos_vigas(vig, def), 1);
    EXPECT_EQ(def->simetria_estribos, 0);
    EXPECT_EQ(def->estribos_distinto_diametro, 1);
    EXPECT_EQ(vig->macizar_antes_de_celosias, 0);
    EXPECT_EQ(def->macizar_antes_de_celosias, 0);
    guion({fila(4), radio(0), cancela()});
    EXPECT_EQ(critdisp_estribos_vigas(vig, def), 1);
    EXPECT_EQ(def->macizar_antes_de_celosias, 1);
}

// Covers: one decimal shown, kept as typed; the foundation range.
TEST_F(Paginas, Recubrimientos)
{
    struct {
        const char *nombre;
        BOOL cimentacion;
        const char *tecleado;
        double esperado;
        const char *mostrado;
    } casos[] = {
        {"normal 12.5", FALSO, "12.5", 3.0, "3"},
        {"cimentacion 12.5", CIERTO, "12.5", 12.5, "12.5"},
        {"dos decimales", FALSO, "2.27", 2.27, "2.3"},
        {"bajo el minimo", CIERTO, "0.5", 3.0, "3"},
    };
    for (const auto &c : casos) {
        std::string mostrado, titulo;
        const char *t = c.tecleado;
        guion({[&mostrado, &titulo, t](qdlog d) {
            titulo = d->titulo != nullptr ? d->titulo : "";
            teclea(d, dlg_GetItem(d, 6), t);
            mostrado = dlg_GetTextoItem(dlg_GetItem(d, 6));
            dlg_TerminaDlog(1);
        }});
        double sup = 4.0, inf = 3.0, lat = 2.5;
        EXPECT_EQ(dgrecub_recubrimientos(c.cimentacion ? "#1612#" : "#1099#", NULL, &sup, &inf, &lat, c.cimentacion), 1)
            << c.nombre;
        EXPECT_EQ(inf, c.esperado) << c.nombre;
        EXPECT_EQ(mostrado, c.mostrado) << c.nombre;
        EXPECT_EQ(sup, 4.0);
        EXPECT_EQ(lat, 2.5);
        EXPECT_NE(titulo.find(c.cimentacion ? "cimentaci" : "vigas"), std::string::npos) << titulo;
    }
    // the column tie cover, cancelled and accepted
    guion({[](qdlog d) {
        teclea(d, dlg_GetItem(d, 4), "3.5");
        dlg_TerminaDlog(0);
    }});
    double r = 2.0;
    EXPECT_EQ(dgrecub_recubrimientos(NULL, &r, NULL, NULL, NULL, FALSO), 0);
    EXPECT_EQ(r, 2.0);
    std::string texto;
    guion({[&texto](qdlog d) {
        const char *t = di_TextoDeItem(dlg_GetItem(d, 2));
        texto = t != nullptr ? t : "";
        teclea(d, dlg_GetItem(d, 4), "5.5");   // refused
        teclea(d, dlg_GetItem(d, 4), "1.5");
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgrecub_recubrimientos(NULL, &r, NULL, NULL, NULL, FALSO), 1);
    EXPECT_EQ(r, 1.5);
    EXPECT_NE(texto.find("estribos"), std::string::npos) << texto;
    EXPECT_NE(texto.find("dos direcciones"), std::string::npos) << texto;
}

// The beam page: a foundation cover of 2.9 cm is stored and warned about,
// 3.0 is not; the numbering and lattice rows reach the reference.
TEST_F(Paginas, PaginaDeVigas)
{
    for (int i = 0; i < 3; i++) vig->recubrimiento_cimentacion[i] = def->recubrimiento_cimentacion[i] = 5.0;
    std::vector<std::string> avisos;
    auto cubre = [](const char *v) {
        return [v](qdlog d) {
            teclea(d, dlg_GetItem(d, 6), v);
            dlg_TerminaDlog(1);
        };
    };
    guion({fila(2), cubre("3.0"), fila(2), cubre("2.9"), aviso(&avisos), cancela()});
    EXPECT_EQ(critdisp_vigas(vig, def), 1);
    EXPECT_EQ(vig->recubrimiento_cimentacion[1], 2.9);
    EXPECT_EQ(def->recubrimiento_cimentacion[1], 2.9);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("3 cm"), std::string::npos) << avisos[0];
    // beam numbering: criterion 3 compares the first value, not the prefix
    vig->crit_numeracion_vigas = def->crit_numeracion_vigas = 1;
    guion({fila(6),
           [](qdlog d) {
               teclea(d, dlg_GetItem(d, 9), "b");
               dlg_SetTextoItem(d, dlg_GetItem(d, 7), "OTRO");
               qitem r = dlg_GetItem(d, 5);
               dlg_MarcaRadio(d, r);
               r->func(d, r, nullptr);
               dlg_TerminaDlog(1);
           },
           fila(5), [](qdlog d) {
               qitem r = dlg_GetItem(d, 3);
               dlg_MarcaRadio(d, r);
               dlg_TerminaDlog(1);
           },
           cancela()});
    EXPECT_EQ(critdisp_vigas(vig, def), 1);
    EXPECT_EQ(def->crit_numeracion_vigas, 3);
    EXPECT_STREQ(def->texto_numeracion_3, "b");
    EXPECT_STRNE(def->texto_numeracion_vigas, "OTRO");
    EXPECT_EQ(def->numerar_primero_horizontales, 0);
    // lattice girders accepted untouched: the reference already holds them
    guion({fila(3), acepta(), cancela()});
    EXPECT_EQ(critdisp_vigas(vig, def), 0);
}

// Montage: stirrup holders hide the montage group and keep its values; an
// end value of 3 shows index 3 and comes back as 4; the chooser accepts a
// click on its current picture; out-of-range values are reported once.
void pulsa_imagen(qdlog d, int16_t id)
{
    qitem b = dlg_GetItem(d, id);
    mmn_t *m = bmc_ImagenDeItem(b);
    ASSERT_NE(m, nullptr);
    m->func(d, b, nullptr);
}

TEST_F(Paginas, Montaje)
{
    vig->armadura_montaje = def->armadura_montaje = 1;
    vig->crit_montaje_extremo = def->crit_montaje_extremo = 0;
    vig->crit_montaje_interior = def->crit_montaje_interior = 0;
    vig->solape_portaestribos = def->solape_portaestribos = 0.2;
    vig->long_min_portaestribos = def->long_min_portaestribos = 1.0;
    bool montaje_oculto = false, solape_visible = false;
    std::string solape;
    guion({[&](qdlog d) {
        pulsa_imagen(d, 3);   // stirrup holders
        montaje_oculto = !dlg_ItemVisible(dlg_GetItem(d, 16));
        solape_visible = dlg_ItemVisible(dlg_GetItem(d, 9));
        teclea(d, dlg_GetItem(d, 9), "4");    // refused
        solape = dlg_GetTextoItem(dlg_GetItem(d, 9));
        teclea(d, dlg_GetItem(d, 9), "30");
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(critdisp_montaje_vigas(vig, def), 1);
    EXPECT_TRUE(montaje_oculto);
    EXPECT_TRUE(solape_visible);
    EXPECT_EQ(solape, "20");
    EXPECT_EQ(vig->armadura_montaje, 0);
    EXPECT_DOUBLE_EQ(def->solape_portaestribos, 0.3);
    EXPECT_EQ(def->long_min_portaestribos, 1.0);
    // montage again: the end value 3 stored shows index 3, back as 4; the
    // intermediate chooser accepts its current picture clicked
    vig->armadura_montaje = 1;
    vig->crit_montaje_extremo = 3;
    vig->crit_montaje_interior = 2;
    std::string linea;
    guion({[&](qdlog d) {
               linea = dlg_GetTextoItem(dlg_GetItem(d, 18));
               pulsa_imagen(d, 17);   // the intermediate chooser
               dlg_TerminaDlog(1);
           },
           [](qdlog d) {
               pulsa_imagen(d, 4);   // another picture: current now
               pulsa_imagen(d, 4);   // clicked again: accepted
           }});
    EXPECT_EQ(dopmonta_opciones(&vig->armadura_montaje, &vig->crit_montaje_interior, &vig->crit_montaje_extremo,
                                &vig->solape_portaestribos, &vig->long_min_portaestribos), 1);
    EXPECT_EQ(vig->crit_montaje_extremo, 4);
    EXPECT_EQ(vig->crit_montaje_interior, 4);
    EXPECT_NE(linea.find("Sin barras"), std::string::npos) << linea;   // value 4
    // out of range in the job: reported once, the first entry
    vig->crit_montaje_extremo = 9;
    vig->crit_montaje_interior = 8;
    guion({acepta()});
    std::vector<std::string> informes = prueba_informes([&] {
        EXPECT_EQ(dopmonta_opciones(&vig->armadura_montaje, &vig->crit_montaje_interior, &vig->crit_montaje_extremo,
                                    &vig->solape_portaestribos, &vig->long_min_portaestribos), 1);
    });
    EXPECT_EQ(informes.size(), 1u);
    EXPECT_EQ(vig->crit_montaje_extremo, 0);
    EXPECT_EQ(vig->crit_montaje_interior, 0);
}

}   // namespace
