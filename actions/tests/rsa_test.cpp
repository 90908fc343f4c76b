// The RSA seismic dialog: the preparation of the behaviour coefficients,
// the list of the groups or the single entry, the list's range (1.0 taken),
// the modes of the dynamic code, stored values off their lists, and cancel
// giving back the groups' coefficients.
#include <gtest/gtest.h>

#include "dgsisrsa.h"
#include "listaitm.h"
#include "prueba_dialogos_sismo.h"

namespace {

class Rsa : public PruebaDialogosSismo {
protected:
    // The job with n groups under the code.
    void obra(uint32_t grupos, int32_t codigo)
    {
        mem_free(tabla_);
        delete obra_;
        obra_ = new Obra(grupos, 3);
        tabla_ = tabla(obra_);
        sismo()->sismo = codigo;
    }
    static void celda(int16_t lin, const char *texto) { li_Lista(it(38))->funcCambio(38, lin, 1, (void *)texto); }
    static std::string texto_celda(int16_t lin)
    {
        return (const char *)li_Lista(it(38))->funcDato(38, lin, 1);
    }
    std::vector<double> coefs()
    {
        std::vector<double> r;
        for (auto *g : obra_->grupos) r.push_back(g->coef_comportamiento);
        return r;
    }
};

// Static code with three groups of 2.5, 0.5 and 4: the last two take the
// sub-record's coefficient; the list shows them, the single entry is
// hidden; a cell takes 1.0 and 3.5 and ignores 0.9 and 3.6; cancelling
// gives the groups back their coefficients.
TEST_F(Rsa, ListaDeGrupos)
{
    obra(3, SIS_ESTAT_RSA);
    sismo()->sismo_RSA.coef_comportamiento = 2.0;
    obra_->grupos[0]->coef_comportamiento = 2.5;
    obra_->grupos[1]->coef_comportamiento = 0.5;
    obra_->grupos[2]->coef_comportamiento = 4.0;
    static std::vector<std::string> vistos;
    vistos.clear();
    static std::vector<double> tras;
    auto pasos = std::vector<std::function<void()>>{[] {
        vistos.push_back(std::string(dlg_ItemVisible(it(38)) ? "1" : "0") + (dlg_ItemVisible(it(19)) ? "1" : "0") +
                         (dlg_ItemVisible(it(16)) ? "1" : "0"));
        vistos.push_back(std::to_string(li_GetNumLineas(it(38))) + "|" + texto_celda(0) + "|" + texto_celda(1) +
                         "|" + texto_celda(2));
        celda(0, "1.0");
        celda(1, "3.5");
        celda(2, "0.9");
        celda(2, "3.6");
    }};
    auto cancela = pasos;
    cancela.push_back([] { dlg_TerminaDlog(0); });
    const std::vector<double> antes = coefs();
    EXPECT_EQ(abre(cancela), 0);
    EXPECT_EQ(coefs(), antes);
    EXPECT_EQ(vistos, (std::vector<std::string>{"100", "3|2.50|2.00|2.00"}));

    pasos.push_back([] { dlg_TerminaDlog(1); });
    EXPECT_EQ(abre(pasos), 1);
    EXPECT_EQ(coefs(), (std::vector<double>{1.0, 3.5, 2.0}));
}

// Static code with one group: the single entry, whose value goes to the
// sub-record and to the group.  The live load shows the two decimals it
// is stored with, so a pass through its field keeps 0.25.
TEST_F(Rsa, UnSoloGrupo)
{
    obra(1, SIS_ESTAT_RSA);
    sismo()->coef_permanencia_sobrecarga = 0.25;
    static bool lista, unico;
    static std::string sobrecarga;
    EXPECT_EQ(abre({[] {
                        sobrecarga = texto(6);
                        pulsa(6);
                        lista = dlg_ItemVisible(it(38));
                        unico = dlg_ItemVisible(it(19)) && dlg_ItemHabilitado(it(19));
                        escribe(19, "3");
                        dlg_TerminaDlog(1);
                    }}),
              1);
    EXPECT_FALSE(lista);
    EXPECT_TRUE(unico);
    EXPECT_EQ(sobrecarga, "0.25");
    EXPECT_DOUBLE_EQ(sismo()->coef_permanencia_sobrecarga, 0.25);
    EXPECT_DOUBLE_EQ(sismo()->sismo_RSA.coef_comportamiento, 3.0);
    EXPECT_DOUBLE_EQ(obra_->grupos[0]->coef_comportamiento, 3.0);
}

// Dynamic code: modes 0 stored is refused with 160 on accept until a
// number from 1 to 30 is typed; a soil of 7 opens on radio 33 as 2.
TEST_F(Rsa, DinamicoModosYTerreno)
{
    obra(2, SIS_DINAM_RSA);
    sismo()->sismo_RSA.numModos = 0;
    sismo()->sismo_RSA.terreno = 7;
    static std::string radios;
    const int16_t r = abre({[] {
                                radios.clear();
                                for (int16_t id = 31; id <= 33; id++) radios += dlg_ItemMarcado(it(id)) ? '1' : '0';
                                dlg_TerminaDlog(1);
                            },
                            [] { escribe(16, "4"); }, [] { dlg_TerminaDlog(1); }});
    EXPECT_EQ(r, 1);
    EXPECT_EQ(radios, "001");
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(sismo_texto(160)), std::string::npos) << cajas_mostradas[0];
    EXPECT_EQ(sismo()->sismo_RSA.numModos, 4);
    EXPECT_EQ(sismo()->sismo_RSA.terreno, 2);
}

}  // namespace
