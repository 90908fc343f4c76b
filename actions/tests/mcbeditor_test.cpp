// The combination group editor driven through the dialog engine: its three
// levels over the library folder, every change written at once, cancelling
// putting back every changed or deleted file byte for byte (a set created
// meanwhile stays), accepting dropping the backups; the "!" marks, the use
// marks under the code shown, a count changed, TODASCOMB and CMB_ACI_CHILE.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "combinac.h"
#include "listaitm.h"
#include "mcaedit.h"
#include "mcbeditor.h"
#include "prueba_dialogos_sismo.h"
#include "prueba_grupos_cmb.h"

namespace {

const uint16_t TODOS = 0x1FE;   // uses 1 to 8
const uint16_t HORM = 1u << 1;
const Comb C1 = {"C1", {{1000, 1000}, {1500, 0}}};
const Comb C2 = {"C2", {{1350, 1000}, {1500, 1500}}};
const Comb UNA = {"U", {{1000, 1000}, {1000, 1000}}};

enum { ANYADE = 2, BORRA = 3, COPIA = 4, BAJA = 5, SUBE = 6, SETS = 7, GRUPOS = 8, COMBS = 9, COEFS = 10 };

int graba(qdlog, int tipo, const char *texto);

class EditorGrupos : public PruebaDialogosSismo {
protected:
    // The editor with the listing's recorder, the module's set 1 2 0 ...
    static int16_t editor_que_imprime(const std::vector<std::function<void()>> &pasos)
    {
        return corre(pasos, [] {
            const BOOL usos[6] = {CIERTO, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO};
            const signed char clave[MCA_TAMTIPOSHP] = {1, 2, 0, 0, 0, 0, 0, 0};
            return mcb_Editor(0, 0, 0, graba, CIERTO, CIERTO, CIERTO, usos, CIERTO, CIERTO, clave);
        });
    }
    void SetUp() override
    {
        PruebaDialogosSismo::SetUp();
        vdir_ruta_sistema(MCA_CARPETA, carpeta_, sizeof carpeta_);
        std::filesystem::remove_all(carpeta_);
        unsetenv("TODASCOMB");
        unsetenv("CMB_ACI_CHILE");
    }
    void TearDown() override
    {
        unsetenv("TODASCOMB");
        unsetenv("CMB_ACI_CHILE");
        cmb_Cierra();
        PruebaDialogosSismo::TearDown();
    }
    // The editor with every use and code, the module's set 1 1 0 0 0.
    static int16_t editor(const std::vector<std::function<void()>> &pasos)
    {
        return corre(pasos, [] {
            const BOOL usos[6] = {CIERTO, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO};
            const signed char clave[MCA_TAMTIPOSHP] = {1, 1, 0, 0, 0, 0, 0, 0};
            return mcb_Editor(0, 0, 0, NULL, CIERTO, CIERTO, CIERTO, usos, CIERTO, CIERTO, clave);
        });
    }
    static std::string celda(int16_t id, int16_t lin, int16_t col)
    {
        const char *t = (const char *)li_Lista(it(id))->funcDato(id, lin, col);
        return t != nullptr ? t : "";
    }
    static int16_t lineas(int16_t id) { return li_GetNumLineas(it(id)); }
    static void linea(int16_t id, int16_t lin) { li_SetCeldaActual(it(id), lin, 0); }
    static void cambia(int16_t id, int16_t lin, int16_t col, const char *t)
    {
        li_Lista(it(id))->funcCambio(id, lin, col, (void *)t);
    }
    static void dobleclic(int16_t id, int16_t lin, int16_t col)
    {
        li_Lista(it(id))->DobleClic(dlg(), it(id), lin, col);
    }
    static bool visible(int16_t id) { return dlg_ItemVisible(it(id)) != FALSO; }
    bool existe(const char *nombre) const { return std::filesystem::exists(std::string(carpeta_) + "/" + nombre); }
    int copias() const
    {
        int n = 0;
        for (const auto &e : std::filesystem::directory_iterator(carpeta_))
            if (e.path().extension() == ".TMP") n++;
        return n;
    }
    char carpeta_[VELK_MAX_PATH] = "";
};

const std::string ONCE = fichero_grupos(7, {{"Alfa", {HORM}, {C1}}, {"Beta", {HORM}, {C2, UNA}}});
const std::string DOCE = fichero_grupos(7, {{"Doce", {TODOS}, {{"D", {{1000, 1000}, {0, 0}, {0, 0}}}}}});
const std::string VEINTE = fichero_grupos(7, {{"Todo", {TODOS}, {{"T", {{1000, 1000}, {1000, 1000}}}}}});

}  // namespace

TEST_F(EditorGrupos, CancelarDevuelveCadaFicheroYDejaLosConjuntosNuevos)
{
    escribe_cmb("11000000", ONCE);
    escribe_cmb("12000000", DOCE);
    escribe_cmb("20000000", VEINTE);
    std::vector<std::string> vistos;
    const int16_t r = editor({
        [&] {
            // Level 0: the sets in order, the module's set chosen; one
            // whose groups serve every use under the codes shown has no
            // mark, a set of groups serving only concrete has "!".
            ASSERT_EQ(lineas(SETS), 3);
            EXPECT_EQ(li_Lista(it(SETS))->edlin, 0);
            vistos.push_back(celda(SETS, 0, 0) + celda(SETS, 2, 0) + celda(SETS, 2, 1));
            EXPECT_FALSE(visible(GRUPOS));
            EXPECT_FALSE(visible(SUBE));
            pulsa(BAJA);
        },
        [&] {
            // Level 1: the groups of 1 1 0 ..; a new one, renamed.
            EXPECT_EQ(texto(31), "1 1 0 0 0");
            ASSERT_EQ(lineas(GRUPOS), 2);
            vistos.push_back(celda(GRUPOS, 1, 0) + "|" + celda(GRUPOS, 1, 1) + "|" + celda(GRUPOS, 1, 2));
            pulsa(ANYADE);
            EXPECT_EQ(lineas(GRUPOS), 3);
            EXPECT_EQ(li_Lista(it(GRUPOS))->edlin, 2);
            cambia(GRUPOS, 2, 0, "Nuevo");
            linea(GRUPOS, 1);
            pulsa(BAJA);
        },
        [&] {
            // Level 2: the combinations of Beta and the coefficients.
            EXPECT_EQ(texto(32), "Beta");
            ASSERT_EQ(lineas(COMBS), 2);
            ASSERT_EQ(lineas(COEFS), 2);
            vistos.push_back(celda(COEFS, 0, 0) + "|" + celda(COEFS, 0, 1) + "|" + celda(COEFS, 0, 2) + "|" +
                             celda(COEFS, 1, 0));
            cambia(COEFS, 1, 2, "32.768");   // refused with the range message
            cambia(COEFS, 1, 1, "1.25");
            pulsa(COPIA);                    // duplicate C2
            EXPECT_EQ(lineas(COMBS), 3);
            pulsa(SUBE);
            pulsa(SUBE);
        },
        [&] {
            // Back at 0: 12 0 .. deleted, 2 0 .. renamed to 4 0 .. (a count
            // changed to its own value first, which does nothing).
            EXPECT_TRUE(visible(SETS));
            linea(SETS, 1);
            pulsa(BORRA);
            EXPECT_EQ(lineas(SETS), 2);
            cambia(SETS, 1, 1, "2");
        },
        [&] { cambia(SETS, 1, 1, "4"); },
        [&] {
            // The key dialog, offered 4 0 ..: accepted.
            EXPECT_EQ(celda(2, 0, 0), "4");
            dlg_TerminaDlog(1);
        },
        [&] {
            ASSERT_EQ(lineas(SETS), 2);
            EXPECT_EQ(celda(SETS, 1, 1), "4");
            // A new set: the key dialog takes counts 0..35 only.
            pulsa(ANYADE);
        },
        [&] {
            cambia(2, 0, 0, "37");
            EXPECT_EQ(celda(2, 0, 0), "35");
            cambia(2, 0, 0, "3");
            dlg_TerminaDlog(1);
        },
        [&] {
            EXPECT_EQ(lineas(SETS), 3);
            EXPECT_TRUE(existe("30000000.CMB"));
            EXPECT_TRUE(existe("40000000.CMB"));
            EXPECT_FALSE(existe("20000000.CMB"));
            EXPECT_FALSE(existe("12000000.CMB"));
            EXPECT_NE(lee_cmb("11000000"), ONCE);
            dlg_TerminaDlog(0);
        },
    });
    EXPECT_EQ(r, 0);
    ASSERT_EQ(vistos.size(), 3u);
    EXPECT_EQ(vistos[0], "! 2");
    EXPECT_EQ(vistos[1], "Beta|X| ");
    EXPECT_EQ(vistos[2], "  1 G|1.350|1.000|  1 Q");
    EXPECT_EQ(cajas_con("-32.768"), 1);
    // Every changed or deleted file back as it was; the sets created
    // meanwhile stay; no backup left.
    EXPECT_EQ(lee_cmb("11000000"), ONCE);
    EXPECT_EQ(lee_cmb("12000000"), DOCE);
    EXPECT_EQ(lee_cmb("20000000"), VEINTE);
    EXPECT_TRUE(existe("30000000.CMB"));
    EXPECT_EQ(lee_cmb("40000000"),
              fichero_grupos(7, {{"Todo", {TODOS}, {{"T", {{1000, 1000}, {1000, 1000}, {0, 0}, {0, 0}}}}}}));
    EXPECT_EQ(copias(), 0);
}

TEST_F(EditorGrupos, AceptarDejaLosCambiosYLasMarcasSiguenALaNormaMostrada)
{
    escribe_cmb("11000000", ONCE);
    escribe_cmb("20000000", fichero_grupos(7, {}));
    std::vector<std::string> vistos;
    const int16_t r = editor({
        [&] {
            // A set without groups is marked under every code.
            vistos.push_back(celda(SETS, 1, 0));
            pulsa(BAJA);
        },
        [&] {
            // Code index 3 of the concrete popup: the use mark of group 0
            // goes into entry 3 only.
            elige(23, 3);
            EXPECT_EQ(celda(GRUPOS, 0, 1), " ");
            dobleclic(GRUPOS, 0, 1);
            EXPECT_EQ(celda(GRUPOS, 0, 1), "X");
            dobleclic(GRUPOS, 0, 7);   // use 7: the rolled-steel code, index 0
            pulsa(SUBE);
            dlg_TerminaDlog(1);
        },
    });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(vistos, std::vector<std::string>{"!"});
    EXPECT_EQ(lee_cmb("11000000"), fichero_grupos(7, {{"Alfa", {HORM | (1u << 7), 0, 0, HORM}, {C1}},
                                                  {"Beta", {HORM}, {C2, UNA}}}));
    EXPECT_EQ(copias(), 0);
}

TEST_F(EditorGrupos, UnFicheroQueNoSePuedeDevolverSeNombra)
{
    escribe_cmb("11000000", ONCE);
    escribe_cmb("20000000", VEINTE);
    const int16_t r = editor({
        [&] { pulsa(BORRA); },   // 1 1 0 ..: deleted, its backup kept
        [&] {
            // Something else takes its name: the backup cannot go back.
            std::filesystem::create_directories(std::string(carpeta_) + "/11000000.CMB/x");
            dlg_TerminaDlog(0);
        },
    });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(cajas_con("11000000.CMB"), 1);
    EXPECT_EQ(lee_cmb("20000000"), VEINTE);
}

TEST_F(EditorGrupos, ElModuloAbreElEditorConTodasLasCombinacionesYLaNormaChilena)
{
    escribe_cmb("11000000", fichero_grupos(7, {{"aci 318-89  ", {HORM}, {C1}}, {"Otro", {HORM}, {C2}}}));
    signed char usos[MCA_TAMTIPOSUSO] = {0};
    usos[1] = 1;
    cmb_Abre(NULL, NULL, usos, 0, 0, 0);
    const int16_t tipos[5] = {1, 1, 0, 0, 0};
    uint16_t grupos[MCA_TAMTIPOSUSO] = {0};
    grupos[1] = 2;
    cmb_Lee(tipos, grupos);
    setenv("TODASCOMB", "1", 1);
    setenv("CMB_ACI_CHILE", "1", 1);
    std::vector<std::string> vistos;
    const int16_t r = corre(
        {
            [&] {
                pulsa(BAJA);
                for (int16_t id = 12; id <= 20; id++) vistos.push_back(texto(id));
                vistos.push_back(celda(GRUPOS, 0, 0));
                for (int16_t id : {23, 25, 27}) vistos.push_back(visible(id) ? "si" : "no");
                pulsa(ANYADE);   // a third group
                dlg_TerminaDlog(1);
            },
        },
        [] {
            const int16_t ninguno[11] = {0};
            return cmb_EditaGrupos(ninguno);
        });
    EXPECT_EQ(r, 1);
    ASSERT_EQ(vistos.size(), 13u);
    EXPECT_EQ(vistos[0], "1. Hormig\xA2n");   // the item keeps its OEM text
    EXPECT_EQ(vistos[7], "8. Acero conformado");
    EXPECT_EQ(vistos[8], "");
    EXPECT_EQ(vistos[9], "ACI 318-95");
    EXPECT_EQ(vistos[10] + vistos[11] + vistos[12], "sisisi");
    // The module reads the file again and keeps its choice.
    EXPECT_EQ(cmb_GetNGrupos(1), 2);
    EXPECT_EQ(cmb_GetGrupo(1), 2);
}

namespace {

// The print callback's calls: kind and text ("" for NULL); it answers 0 at
// call number corte (from 1), 1 otherwise.
std::vector<std::pair<int, std::string>> s_impreso;
int s_corte = 0;
int graba(qdlog, int tipo, const char *texto)
{
    s_impreso.push_back({tipo, texto != nullptr ? texto : ""});
    return (int)s_impreso.size() == s_corte ? 0 : 1;
}
std::string impreso()
{
    std::string r;
    for (const auto &p : s_impreso)
        if (p.first == 1) r += p.second;
    return r;
}
std::string t(uint16_t n) { return msg_texto(MSG_CATALOGO_ENTORNO, n); }

// 1 G and 2 Q: a concrete group of three combinations, a rolled-steel one,
// one serving nothing (left out) and one serving every use; 2 G: one
// combination of both hypotheses alike.
void escribe_libreria_listado()
{
    escribe_cmb("12000000",
                fichero_grupos(7, {{"Hormigon", {HORM},
                                    {{"ELU 1", {{1350, 1350}, {1500, 1500}, {1500, 1500}}},
                                     {"ELU 2", {{1000, -1000}, {1500, 1500}, {1500, 0}}},
                                     {"ELU 3", {{900, 1350}, {0, 0}, {-1000, -1000}}}}},
                                   {"Acero", {1u << 7}, {{"A", {{0, 0}, {1350, 1350}, {0, 0}}}}},
                                   {"Nada", {0}, {{"N", {{1000, 1000}, {0, 0}, {0, 0}}}}},
                                   {"Todos", {TODOS}, {}}}));
    escribe_cmb("20000000", fichero_grupos(7, {{"Otro", {HORM}, {{"X", {{1000, 1000}, {1000, 1000}}}}}}));
}

}  // namespace

TEST_F(EditorGrupos, ElListadoDeCadaNivel)
{
    escribe_libreria_listado();
    s_impreso.clear();
    s_corte = 0;
    std::vector<std::string> niveles;
    editor_que_imprime({
        [&] {
            pulsa(28);
            niveles.push_back(impreso());
            s_impreso.clear();
            pulsa(BAJA);
            pulsa(28);
            niveles.push_back(impreso());
            s_impreso.clear();
            pulsa(BAJA);
            escribe(30, "LISTA.TXT");
            pulsa(29);
            niveles.push_back(impreso());
            dlg_TerminaDlog(0);
        },
    });
    ASSERT_EQ(niveles.size(), 3u);
    const std::string normas = t(788) + ": EHE-08\n" + t(788) + ": CTE DB SE-\n" + t(788) + ": CTE DB SE-\n";
    const std::string hormigon =
        "    Hormigon: " + t(778) + " " + t(780) + "\n" +
        "        ELU 1 = 1.35 x G + 1.5 x Q\n"
        "        ELU 2 = +-G + 1.5 x Q1 + (1.5 o 0) x Q2\n"
        "        ELU 3 = (0.9 o 1.35) x G - Q2\n";
    const std::string resto = "    Acero: " + t(778) + " " + t(786) + "\n" + "        A = 1.35 x Q1\n" + "    Todos: " +
                              t(778) + " " + t(780) + ", " + t(781) + ", " + t(782) + ", " + t(783) + ", " + t(784) +
                              ", \n           " + t(785) + ", " + t(786) + ", " + t(789) + "\n";
    EXPECT_EQ(niveles[0], normas + "1 G, 2 Q\n" + hormigon + resto + "2 G\n    Otro: " + t(778) + " " + t(780) +
                              "\n        X = G\n");
    EXPECT_EQ(niveles[1], normas + "1 G, 2 Q\n" + hormigon + resto);
    EXPECT_EQ(niveles[2], normas + "1 G, 2 Q\n" + hormigon);
    ASSERT_FALSE(s_impreso.empty());
    EXPECT_EQ(s_impreso.front(), (std::pair<int, std::string>{0, "LISTA.TXT"}));
    EXPECT_EQ(s_impreso.back().first, 2);
}

TEST_F(EditorGrupos, UnaImpresionQueFallaParaElListadoYLoTermina)
{
    escribe_libreria_listado();
    s_impreso.clear();
    s_corte = 3;
    editor_que_imprime({
        [&] {
            pulsa(28);
            dlg_TerminaDlog(0);
        },
    });
    ASSERT_EQ(s_impreso.size(), 4u);
    EXPECT_EQ(s_impreso[0].first, 0);
    EXPECT_EQ(s_impreso[0].second, "");
    EXPECT_EQ(s_impreso[3].first, 2);
}

TEST_F(EditorGrupos, LosTerminosPasadosDe125ColumnasSiguenEnOtraLinea)
{
    Comb larga = {"N", {}};
    // The first pair differs from the others, so the type is not one term.
    for (int h = 0; h < 12; h++) larga.pares.push_back({1500, (int16_t)(h == 0 ? 100 : 0)});
    escribe_cmb("0C000000", fichero_grupos(7, {{"Largo", {HORM}, {larga}}}));
    s_impreso.clear();
    s_corte = 0;
    editor_que_imprime({[&] {
        pulsa(28);
        dlg_TerminaDlog(0);
    }});
    std::string terminos = "        N = (1.5 o 0.1) x Q1";
    for (int n = 2; n <= 12; n++) {
        if (n == 7) terminos += "\n           ";
        terminos += " + (1.5 o 0) x Q" + std::to_string(n);
    }
    const std::string normas = t(788) + ": EHE-08\n" + t(788) + ": CTE DB SE-\n" + t(788) + ": CTE DB SE-\n";
    EXPECT_EQ(impreso(), normas + "12 Q\n    Largo: " + t(778) + " " + t(780) + "\n" + terminos + "\n");
}
