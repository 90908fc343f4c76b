// The named spectrum library: read and written back value for value,
// damaged files refused without a change, the check of an edited library
// with each of its messages, and the choice of a spectrum for the record
// through the library dialog; the user spectrum dialog: its close check,
// its free direction boxes, the library button and cancel.
#include <gtest/gtest.h>

#include "dgsisdin.h"
#include "grafunc.h"
#include "prueba_dialogos_sismo.h"
#include "velkdir.h"

namespace {

const char *const DOS_ESPECTROS =
    "0\t; version\r\n2\t\r\n  Zona 1; suelo A\r\n3\t\r\n0\t0.5\t\r\n0.25\t1.500000\t\r\n2.000000\t0.75\t\r\n"
    "Otro\r\n1\t\r\n0\t2.500000\t\r\n";

class EspectrosUsuario : public PruebaDialogosSismo {
protected:

    // A library in memory: names and their points.
    struct Espectro {
        std::string nombre;
        std::vector<std::pair<double, double>> puntos;
    };
    static void a_arrays(const std::vector<Espectro> &lib, array_t **nombres, array_t **curvas)
    {
        *nombres = arr_Crear(0, elem_CADENA, 0);
        *curvas = arr_Crear(0, elem_PUNTERO, 0);
        for (const Espectro &e : lib) {
            arr_AnyadirCADENA(*nombres, e.nombre.c_str());
            array_t *c = arr_Crear(0, elem_PUNTO2D, 0);
            for (auto [x, y] : e.puntos) arr_AnyadirPunto2D(c, x, y);
            arr_AnyadirPuntero(*curvas, c);
        }
    }
    static std::vector<Espectro> de_arrays(array_t *nombres, array_t *curvas)
    {
        std::vector<Espectro> r;
        for (uint32_t i = 0; i < arr_GetNumElementos(nombres); i++) {
            Espectro e{arr_GetCADENA(nombres, i), {}};
            const array_t *c = (const array_t *)arr_GetPuntero(curvas, i);
            for (uint32_t k = 0; k < arr_GetNumElementos(c); k++) {
                double x, y;
                arr_GetPunto2D(c, k, &x, &y);
                e.puntos.push_back({x, y});
            }
            r.push_back(e);
        }
        return r;
    }
    static void libera(array_t *nombres, array_t *curvas)
    {
        arr_Destruir(nombres);
        arr_DestruirPunteros(curvas, [](void *c) { arr_Destruir((array_t *)c); });
    }
};

/* ---------------------------------------------------------------- the file */

// Two spectra read and written back give the same bytes: names whole
// (leading blanks and ';' kept), values below 0.999999 short, others with
// six decimals.
TEST_F(EspectrosUsuario, LeeYGrabaIgual)
{
    escribe_fichero(DGSISDIN_BIBLIOTECA, DOS_ESPECTROS);
    array_t *n = nullptr, *c = nullptr;
    ASSERT_TRUE(dgsisdin_lee_espectros(DGSISDIN_BIBLIOTECA, &n, &c));
    auto lib = de_arrays(n, c);
    ASSERT_EQ(lib.size(), 2u);
    EXPECT_EQ(lib[0].nombre, "  Zona 1; suelo A");
    EXPECT_EQ(lib[0].puntos, (std::vector<std::pair<double, double>>{{0, 0.5}, {0.25, 1.5}, {2, 0.75}}));
    EXPECT_EQ(lib[1].nombre, "Otro");
    dgsisdin_graba_espectros("/usr/VELK/CONFIG/COPIA", n, c);
    EXPECT_EQ(lee_fichero("/usr/VELK/CONFIG/COPIA"), DOS_ESPECTROS);
    // an empty library has no file
    libera(n, c);
    a_arrays({}, &n, &c);
    dgsisdin_graba_espectros("/usr/VELK/CONFIG/COPIA", n, c);
    EXPECT_FALSE(vdir_existe_fichero("/usr/VELK/CONFIG/COPIA"));
    libera(n, c);
    // no file: an empty library
    EXPECT_FALSE(dgsisdin_lee_espectros("/usr/VELK/CONFIG/NINGUNO", &n, &c));
    EXPECT_EQ(arr_GetNumElementos(n), 0u);
    libera(n, c);
}

// A damaged file is refused with one message naming it; the arrays stay
// empty and the file is left as it was.
TEST_F(EspectrosUsuario, FicheroDanadoSeRechaza)
{
    const char *const casos[] = {
        "1\t; version\r\n1\t\r\nA\r\n1\t\r\n0\t1\t\r\n",     // version
        "0\t; version\r\n0\t\r\n",                            // no spectra
        "0\t; version\r\n1\t\r\nA\r\n0\t\r\n",                // a spectrum without points
        "0\t; version\r\n2\t\r\nA\r\n1\t\r\n0\t1\t\r\nB\r\n", // a name without its curve
        "0\t; version\r\n1\t\r\nA\r\n2\t\r\n0\t1\t\r\n0.5\tx\t\r\n",   // a value that does not read
        "0\t; version\r\n1\t\r\nA\r\n3\t\r\n0\t1\t\r\n",                // fewer points than declared
        "0\t; version\r\n70000\t\r\n",                                   // a count past 16 bits
    };
    for (const char *caso : casos) {
        escribe_fichero(DGSISDIN_BIBLIOTECA, caso);
        cajas_mostradas.clear();
        array_t *n = nullptr, *c = nullptr;
        BOOL danado = FALSO;
        EXPECT_TRUE(dgsisdin_lee_espectros_danado(DGSISDIN_BIBLIOTECA, &n, &c, &danado)) << caso;
        EXPECT_TRUE(danado) << caso;
        EXPECT_EQ(arr_GetNumElementos(n), 0u) << caso;
        EXPECT_EQ(arr_GetNumElementos(c), 0u) << caso;
        ASSERT_EQ(cajas_mostradas.size(), 1u) << caso;
        EXPECT_NE(cajas_mostradas[0].find(DGSISDIN_BIBLIOTECA), std::string::npos) << cajas_mostradas[0];
        EXPECT_EQ(lee_fichero(DGSISDIN_BIBLIOTECA), caso);
        libera(n, c);
    }
}

/* ---------------------------------------------------------------- the check */

TEST_F(EspectrosUsuario, ComprobacionDeLaBiblioteca)
{
    const Espectro bueno{"Bueno", {{0, 1}, {0.5, 2.5}, {1, 2.5}, {2, 1.2}}};
    struct Caso {
        std::vector<Espectro> lib;
        int16_t acepta;
        int16_t texto;   // -1: no message
    };
    const Caso casos[] = {
        {{}, 0, -1},
        {{bueno}, 1, -1},
        {{bueno, {"Tarde", {{0.1, 1}, {1, 2}}}}, 0, 148},
        {{{"Sube", {{0, 2.5}, {0.5, 1.2}, {1, 1.5}}}}, 0, 94},
        {{{"Igual", {{0, 1}, {0.5, 2}, {0.5, 1}}}}, 0, 93},
        {{{"Cero", {{0, 1}, {0.5, 0}}}}, 0, 149},
        {{{"Negativo", {{0, 1}, {-0.5, 1}}}}, 0, 150},
        {{{"Lejos", {{0, 1}, {10000000.0, 1}}}}, 0, 93},
        {{{"Vacio", {}}}, 0, 245},
        {{{std::string(2047, 'n'), {{0, 1}}}}, 0, 246},
    };
    for (const Caso &c : casos) {
        array_t *n, *v;
        a_arrays(c.lib, &n, &v);
        cajas_mostradas.clear();
        EXPECT_EQ(dgsisdin_comprueba_espectros(n, v), c.acepta) << c.texto;
        if (c.texto < 0) {
            EXPECT_TRUE(cajas_mostradas.empty());
        } else {
            ASSERT_EQ(cajas_mostradas.size(), 1u) << c.texto;
            std::string t = sismo_texto((uint16_t)c.texto);
            t = t.substr(0, t.find('%'));
            EXPECT_NE(cajas_mostradas[0].find(t), std::string::npos) << cajas_mostradas[0];
            if (c.texto != 148 && c.texto != 246) {
                EXPECT_NE(cajas_mostradas[0].find(c.lib.back().nombre), std::string::npos) << cajas_mostradas[0];
            }
        }
        libera(n, v);
    }
}

/* ---------------------------------------------------------------- the choice */

// Without a file the library opens empty and cannot be accepted; the record
// gets its empty spectrum all the same.  With a file, accepting copies the
// chosen spectrum into the record and writes the library back; cancelling
// changes neither.
TEST_F(EspectrosUsuario, EligeEspectro)
{
    datsismo_t *s = sismo();
    ASSERT_EQ(s->sismo_dinamico.puntos_espectro, nullptr);
    static int16_t abierto;
    abierto = -1;
    EXPECT_EQ(corre({[] {
                         abierto = dlg()->id;
                         dlg_TerminaDlog(1);   // refused: empty
                     },
                     [] { dlg_TerminaDlog(0); }},
                    [&] { return dgsisdin_elige_espectro(s); }),
              0);
    EXPECT_EQ(abierto, GR_DIALOGO);
    ASSERT_NE(s->sismo_dinamico.puntos_espectro, nullptr);
    EXPECT_EQ(arr_GetNumElementos(s->sismo_dinamico.puntos_espectro), 0u);
    EXPECT_STREQ(s->sismo_dinamico.nombre_espectro, "");
    EXPECT_FALSE(vdir_existe_fichero(DGSISDIN_BIBLIOTECA));

    escribe_fichero(DGSISDIN_BIBLIOTECA, DOS_ESPECTROS);
    EXPECT_EQ(corre({[] { dlg_TerminaDlog(0); }}, [&] { return dgsisdin_elige_espectro(s); }), 0);
    EXPECT_EQ(arr_GetNumElementos(s->sismo_dinamico.puntos_espectro), 0u);
    EXPECT_EQ(corre({[] { dlg_TerminaDlog(1); }}, [&] { return dgsisdin_elige_espectro(s); }), 1);
    EXPECT_STREQ(s->sismo_dinamico.nombre_espectro, "  Zona 1; suelo A");
    EXPECT_EQ(arr_GetNumElementos(s->sismo_dinamico.puntos_espectro), 3u);
    EXPECT_EQ(lee_fichero(DGSISDIN_BIBLIOTECA), DOS_ESPECTROS);

    // a damaged library opens empty and stays as it was
    const std::string danado = "0\t; version\r\n0\t\r\n";
    escribe_fichero(DGSISDIN_BIBLIOTECA, danado);
    cajas_mostradas.clear();
    EXPECT_EQ(corre({[] { dlg_TerminaDlog(1); }, [] { dlg_TerminaDlog(0); }},
                    [&] { return dgsisdin_elige_espectro(s); }),
              0);
    EXPECT_EQ(cajas_con(DGSISDIN_BIBLIOTECA), 1);
    EXPECT_EQ(lee_fichero(DGSISDIN_BIBLIOTECA), danado);
    EXPECT_STREQ(s->sismo_dinamico.nombre_espectro, "  Zona 1; suelo A");
}

/* ---------------------------------------------------------------- the dialog */

class DialogoEspectro : public EspectrosUsuario {
protected:
    int16_t abre(const std::vector<std::function<void()>> &pasos)
    {
        sismo()->sismo = SIS_DINAMICO;
        return corre(pasos, [&] {
            return dgsismo_dialogo(tabla_, &calc_, "/LISTADO.TXT", "Obra", "Prueba", FALSO, CIERTO, FALSO, CIERTO);
        });
    }
};

// Accepting with a direction and no spectrum shows 1197 and stays; without
// a direction, 342.  Both boxes toggle freely; X clicked twice is as it was.
TEST_F(DialogoEspectro, ComprobacionAlAceptar)
{
    static std::vector<bool> habil;
    habil.clear();
    ASSERT_TRUE(sismo()->sismo_x && sismo()->sismo_y);
    const int16_t r = abre({[] {
                                GuionPrueba::clic_id(3);
                                GuionPrueba::clic_id(3);
                                GuionPrueba::clic_id(4);
                            },
                            [] {
                                habil.push_back(dlg_ItemHabilitado(it(3)));
                                habil.push_back(dlg_ItemHabilitado(it(4)));
                                dlg_TerminaDlog(1);
                            },
                            [] { GuionPrueba::clic_id(3); }, [] { dlg_TerminaDlog(1); },
                            [] { dlg_TerminaDlog(0); }});
    EXPECT_EQ(r, 0);
    EXPECT_EQ(habil, (std::vector<bool>{true, true}));
    ASSERT_EQ(cajas_mostradas.size(), 2u);
    // X and Y on at first: X twice and Y leave X alone, without a spectrum;
    // then X off too
    EXPECT_NE(cajas_mostradas[0].find(sismo_texto(1197) + "."), std::string::npos) << cajas_mostradas[0];
    EXPECT_NE(cajas_mostradas[1].find(sismo_texto(342)), std::string::npos) << cajas_mostradas[1];
    EXPECT_TRUE(sismo()->sismo_x);   // put back by the cancel
}

// The library button: the chosen spectrum goes into the record and the
// graph draws it; cancelling the seismic dialog gives the record back its
// former spectrum.
TEST_F(DialogoEspectro, BibliotecaYCancelar)
{
    escribe_fichero(DGSISDIN_BIBLIOTECA, DOS_ESPECTROS);
    static int32_t antes, despues;
    static uint32_t puntos;
    for (int16_t final : {1, 0}) {
        datsismo_t *s = sismo();
        if (s->sismo_dinamico.puntos_espectro != nullptr) {
            arr_Destruir(s->sismo_dinamico.puntos_espectro);
            cad_libera(s->sismo_dinamico.nombre_espectro);
        }
        sismot_inic_dinamico(&s->sismo_dinamico);
        static int16_t fin_;
        fin_ = final;
        const int16_t r = abre({[] {
                                    antes = datos()->redibujos;
                                    pulsa(23);   // the library dialog opens on top
                                },
                                [] { dlg_TerminaDlog(1); },
                                [] {
                                    despues = datos()->redibujos;
                                    array_t *p = nullptr;
                                    int16_t sel;
                                    dgsismo_puntos_espectro(dlg(), it(22), &p, &sel);
                                    datos()->redibujos--;
                                    puntos = arr_GetNumElementos(p);
                                    arr_Destruir(p);
                                    dlg_TerminaDlog(fin_);
                                }});
        EXPECT_EQ(r, final);
        EXPECT_GT(despues, antes);
        EXPECT_EQ(puntos, 3u);
        if (final) EXPECT_STREQ(s->sismo_dinamico.nombre_espectro, "  Zona 1; suelo A");
        else EXPECT_EQ(s->sismo_dinamico.puntos_espectro, nullptr);
    }
}

}  // namespace
