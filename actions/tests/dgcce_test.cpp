// The special load cases dialog driven through the dialog engine: rows
// added and removed, the refusals of the closing check, the removed cases
// asked about from the first and removed from the last, a refusal keeping
// every case; the question about a case in use and the cases' pop-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asigcce.h"
#include "ccepreg.h"
#include "popupitm.h"
#include "prueba_dialogos_sismo.h"

namespace {

// Calls in the order received: "?case:type" for a question and "-case" for a removal, so one
// comparison checks both the arguments and the sequence.
std::vector<std::string> s_llamadas;
// The value -1 refuses nothing, because an unsigned 16-bit case number never equals it.
int s_rehusa = -1;   // the case whose removal is refused

BOOL se_puede_borrar(uint16_t cce, int tipo, BOOL, struct obra_t *)
{
    s_llamadas.push_back("?" + std::to_string(cce) + ":" + std::to_string(tipo));
    return cce == s_rehusa ? FALSO : CIERTO;
}
void borra(uint16_t cce, struct obra_t *) { s_llamadas.push_back("-" + std::to_string(cce)); }

class DialogoCCE : public PruebaDialogosSismo {
protected:
    void SetUp() override
    {
        PruebaDialogosSismo::SetUp();
        // The log and the refused case are globals shared by the tests, so each test has to start
        // from a clean state.
        s_llamadas.clear();
        s_rehusa = -1;
    }
    // Each case gets its own front hypothesis, 10, 11 and so on, so that a change to it can be
    // noticed. The caller releases the result with asigcce_libera.
    static asigCCE_t *casos(const std::vector<int> &tipos)
    {
        asigCCE_t *a = asigcce_crea((int)tipos.size());
        for (size_t i = 0; i < tipos.size(); i++) {
            a->tipoCCE[i] = (signed char)tipos[i];
            a->hipFront[i] = (uint16_t)(10 + i);
        }
        return a;
    }
    static std::vector<int> tipos(const asigCCE_t *a)
    {
        return std::vector<int>(a->tipoCCE, a->tipoCCE + a->numCCE);
    }
    // The dialog's answer comes out through r, as the value returned to the engine is a fixed 0.
    // Each step acts on the dialog while it is open; after a refused close the next step finds it
    // still there.
    static BOOL dialogo(asigCCE_t *a, const std::vector<std::function<void()>> &pasos, BOOL sinViento = CIERTO,
                        BOOL sinSismo = CIERTO)
    {
        BOOL r = FALSO;
        corre(pasos, [&] {
            r = cce_dialogo(sinViento, sinSismo, a, se_puede_borrar, borra, nullptr);
            return (int16_t)0;
        });
        return r;
    }
    static bool visible(int16_t id) { return dlg_ItemVisible(it(id)) != FALSO; }
};

}  // namespace

TEST_F(DialogoCCE, SinFilasNoSeAceptaYUnaFilaNuevaEsDeLaPrimeraHipotesis)
{
    asigCCE_t *a = casos({1, 2});
    std::vector<bool> vistos;
    const BOOL r = dialogo(a, {
        [&] {
            // Row n shows items n and n + 8: with two cases, 1, 2, 9 and 10 are visible and 3 and
            // 11 are not.
            vistos = {visible(1), visible(2), visible(3), visible(9), visible(10), visible(11), visible(19),
                      visible(20)};
            // The entries do not follow the type numbers: -1, -2, 1, 2, 3, 4 and 0 are entries 0
            // to 6, so type 1 is entry 2.
            EXPECT_EQ(pop_GetSeleccion(dlg(), 1), 2);   // type 1
            EXPECT_EQ(pop_GetSeleccion(dlg(), 2), 3);   // type 2
            // Both rows go, and with none left the remove button hides too. No callback has run
            // yet: cases are asked about and removed only on accept.
            pulsa(20);
            pulsa(20);
            EXPECT_FALSE(visible(20));
            EXPECT_FALSE(visible(1));
            dlg_TerminaDlog(1);
        },
        [&] {
            EXPECT_EQ(cajas_con("al menos un caso"), 1);
            pulsa(19);
            EXPECT_TRUE(visible(1));
            EXPECT_TRUE(visible(9));
            EXPECT_EQ(pop_GetSeleccion(dlg(), 1), 0);
            dlg_TerminaDlog(1);
        },
    });
    EXPECT_TRUE(r);
    EXPECT_EQ(vistos, (std::vector<bool>{true, true, false, true, true, false, true, true}));
    EXPECT_EQ(tipos(a), std::vector<int>{-1});
    // Two cases at entry and one row at the end: only case 1 is removed. Case 0 is reused by the
    // new row, so nobody is asked about it although its row was taken away.
    EXPECT_EQ(s_llamadas, (std::vector<std::string>{"?1:2", "-1"}));
    asigcce_libera(a);
}

TEST_F(DialogoCCE, LosCasosQuitadosSePreguntanDelPrimeroYSeBorranDelUltimo)
{
    struct Caso {
        int rehusa;
        std::vector<std::string> llamadas;
        std::vector<int> quedan;
        BOOL resultado;
    } casos_[] = {
        {-1, {"?2:1", "?3:4", "-3", "-2"}, {-1, 0}, CIERTO},
        {3, {"?2:1", "?3:4"}, {-1, -2, 1, 4}, FALSO},
    };
    for (const Caso &c : casos_) {
        s_llamadas.clear();
        s_rehusa = c.rehusa;
        asigCCE_t *a = casos({-1, -2, 1, 4});
        const BOOL r = dialogo(a, {
            [&] {
                elige(2, 6);   // the second case without hypothesis
                pulsa(20);
                pulsa(20);
                dlg_TerminaDlog(1);
            },
        });
        EXPECT_EQ(r, c.resultado) << c.rehusa;
        EXPECT_EQ(s_llamadas, c.llamadas) << c.rehusa;
        EXPECT_EQ(tipos(a), c.quedan) << c.rehusa;
        asigcce_libera(a);
    }
}

// The two final arguments FALSO mean that wind and seismic actions are automatic. Each refused
// accept leaves the dialog open for the next step, and the last step cancels.
TEST_F(DialogoCCE, VientoYSismoAutomaticosRehusanSusCasosYCancelarNoCambiaNada)
{
    asigCCE_t *a = casos({-1});
    const BOOL r = dialogo(
        a,
        {
            [&] {
                elige(1, 4);   // a new wind hypothesis
                dlg_TerminaDlog(1);
            },
            [&] {
                elige(1, 5);   // a new seismic one
                dlg_TerminaDlog(1);
            },
            [&] {
                elige(1, 3);
                pulsa(22);
                dlg_TerminaDlog(0);
            },
        },
        FALSO, FALSO);
    EXPECT_FALSE(r);
    EXPECT_EQ(cajas_con("viento autom"), 1);
    EXPECT_EQ(cajas_con("sismo autom"), 1);
    EXPECT_EQ(cajas_con("acciones autom"), 1);
    EXPECT_EQ(tipos(a), std::vector<int>{-1});
    EXPECT_EQ(a->hipFront[0], 10);
    EXPECT_TRUE(s_llamadas.empty());
    // Without automatic actions both are taken.
    const BOOL r2 = dialogo(a, {
        [&] {
            elige(1, 4);
            pulsa(19);
            elige(2, 5);
            dlg_TerminaDlog(1);
        },
    });
    EXPECT_TRUE(r2);
    EXPECT_EQ(tipos(a), (std::vector<int>{3, 4}));
    asigcce_libera(a);
}

TEST_F(DialogoCCE, LaPreguntaNombraElCasoYElPopUpLlevaLosCasos)
{
    // Answers for the two boxes, in order; the function returns them unchanged. The text counts
    // cases from 1, so case 1 appears as "caso 2".
    cajas_resultados = {1, 0};
    EXPECT_EQ(cce_pregunta(1, 2, "Se borra el caso %s"), 1);
    EXPECT_EQ(cce_pregunta(0, -1, "Se borra el caso %s"), 0);
    ASSERT_EQ(cajas_mostradas.size(), 2u);
    EXPECT_NE(cajas_mostradas[0].find("caso 2.Nueva hip"), std::string::npos) << cajas_mostradas[0];
    EXPECT_NE(cajas_mostradas[1].find("caso 1.Usa la hip"), std::string::npos) << cajas_mostradas[1];
    asigCCE_t *a = casos({2, 0, -1});
    int16_t seleccion = -1;
    dialogo(a, {
        [&] {
            // The pop-up of the first row showed entry 3 for type 2. Filled with the cases
            // instead, it has entry 2 selected, the case asked for.
            cce_llena_popup(dlg(), it(1), a, 2);
            seleccion = pop_GetSeleccion(dlg(), 1);
            dlg_TerminaDlog(0);
        },
    });
    EXPECT_EQ(seleccion, 2);
    asigcce_libera(a);
}
