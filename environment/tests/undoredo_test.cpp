// Undo and redo stack: runs of types, capacity, unclosed brackets, the
// settings file, and random sequences against a plain history of states.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "entganch.h"
#include "prueba_informes.h"
#include "undoredo.h"

namespace {

// The provider: the live data of each type is one heap int.
std::map<int32_t, int *> s_vivo;
int s_copias_vivas = 0;

void *copiar(void *d, int32_t) { s_copias_vivas++; return new int(*static_cast<int *>(d)); }
void destruir(void *d, int32_t) { s_copias_vivas--; delete static_cast<int *>(d); }
int comparar(void *g, void *d, int32_t) { return *static_cast<int *>(g) == *static_cast<int *>(d); }
int tratar(void *nuevo, void *, int32_t tipo, void *)
{
    delete s_vivo[tipo];
    s_copias_vivas--;   // the new snapshot becomes the live data
    s_vivo[tipo] = static_cast<int *>(nuevo);
    return 0;
}

const int32_t A = 1, B = 2;

class Pila : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        entg_reinicia();
        s_copias_vivas = 0;
        s_vivo = {{A, new int(0)}, {B, new int(100)}};
    }
    void TearDown() override
    {
        if (unre_pila() != nullptr) unre_libera();
        EXPECT_EQ(s_copias_vivas, 0);
        for (auto &v : s_vivo) delete v.second;
        s_vivo.clear();
        entg_reinicia();
        PruebaCajas::TearDown();
    }
    void crea()
    {
        unre_crea();
        unre_registra_funciones(copiar, destruir, comparar, tratar, nullptr);
    }
    // One closed edit: the live value of the type becomes v.
    static void edita(int32_t tipo, int v, const char *texto = "edicion")
    {
        unre_antes_de_accion(s_vivo[tipo], tipo, texto);
        *s_vivo[tipo] = v;
        unre_despues_de_accion(s_vivo[tipo], tipo, texto);
    }
    static int undos_posibles()
    {
        int n = 0;
        while (unre_posible_UNDO()) {
            unre_deshacer();
            n++;
        }
        return n;
    }
    std::string cfg() const { return UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/UNDOREDO.CFG")); }
};

TEST_F(Pila, DoceAccionesDeUnTipoDejanCincoDeshacer)
{
    crea();
    for (int i = 1; i <= 12; i++) edita(A, i);
    EXPECT_EQ(unre_pila()->ultimo, 5);
    EXPECT_EQ(undos_posibles(), 5);
    EXPECT_EQ(*s_vivo[A], 7);
}

TEST_F(Pila, DosTiposDeshacenYRehacenCruzandoElLimite)
{
    crea();
    edita(A, 1, "a1");
    edita(A, 2, "a2");
    edita(B, 101, "b1");
    EXPECT_STREQ(unre_texto_UNDO(), "b1");
    unre_deshacer();
    EXPECT_EQ(*s_vivo[B], 100);
    EXPECT_EQ(*s_vivo[A], 2);
    EXPECT_STREQ(unre_texto_UNDO(), "a2");
    unre_deshacer();
    EXPECT_EQ(*s_vivo[A], 1);
    EXPECT_STREQ(unre_texto_REDO(), "a2");
    unre_rehacer();
    EXPECT_EQ(*s_vivo[A], 2);
    unre_rehacer();
    EXPECT_EQ(*s_vivo[B], 101);
    EXPECT_FALSE(unre_posible_REDO());
}

TEST_F(Pila, AccionSinCerrarSeDescartaPorOtraOPorDeshacer)
{
    crea();
    edita(A, 1);
    unre_antes_de_accion(s_vivo[B], B, "b");   // never closed
    edita(A, 2);
    EXPECT_EQ(unre_pila()->ultimo, 2);          // B's lone snapshot went
    unre_antes_de_accion(s_vivo[B], B, "b");
    unre_deshacer();                            // drops it and undoes A's last edit
    EXPECT_EQ(*s_vivo[A], 1);
    EXPECT_EQ(unre_pila()->ultimo, 2);
}

// An empty bracket cancelled: nothing recorded, the undo text is the last
// real edit's, and the next bracket closes normally.
TEST_F(Pila, AccionAnuladaNoDejaPaso)
{
    struct caso_t {
        const char *nombre;
        int32_t tipo;
        int ultimo;   // before the cancelled bracket
    } casos[] = {{"vacia", A, -1}, {"tras una de su tipo", A, 1}, {"tras una de otro tipo", B, 1}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        crea();
        if (c.ultimo >= 0) edita(A, 1, "a1");
        unre_antes_de_accion(s_vivo[c.tipo], c.tipo, "nada");
        unre_anula_accion();
        EXPECT_EQ(unre_pila()->ultimo, c.ultimo);
        EXPECT_EQ(unre_pila()->indice, c.ultimo);
        EXPECT_EQ(unre_pila()->ultimo_texto, nullptr);
        if (c.ultimo >= 0) {
            EXPECT_STREQ(unre_texto_UNDO(), "a1");
        }
        unre_anula_accion();   // nothing open: nothing happens
        EXPECT_EQ(unre_pila()->ultimo, c.ultimo);
        edita(c.tipo, 7, "siete");
        EXPECT_STREQ(unre_texto_UNDO(), "siete");
        unre_libera();
    }
}

TEST_F(Pila, NuevaAccionTrasDeshacerCortaLosRehacer)
{
    crea();
    for (int i = 1; i <= 4; i++) edita(A, i);
    unre_deshacer();
    unre_deshacer();
    EXPECT_TRUE(unre_posible_REDO());
    edita(A, 9);
    EXPECT_FALSE(unre_posible_REDO());
    EXPECT_EQ(undos_posibles(), 3);
    EXPECT_EQ(*s_vivo[A], 0);
}

TEST_F(Pila, DesactivadaNoGuardaNada)
{
    crea();
    unre_desactiva();
    edita(A, 1);
    EXPECT_EQ(unre_pila()->ultimo, -1);
    unre_activa();
    edita(A, 2);
    EXPECT_EQ(unre_pila()->ultimo, 1);
}

// Capacity 1: after the oldest slot was dropped, an unclosed bracket on top
// leaves nothing earlier; the undo drops it and stops there.
TEST_F(Pila, CapacidadUnoConAccionSinCerrarNoSaleDeLaPila)
{
    unre_graba_configuracion(CIERTO, 1);
    crea();
    edita(A, 1);
    edita(A, 2);
    unre_antes_de_accion(s_vivo[B], B, "b");
    ASSERT_TRUE(unre_posible_UNDO());
    unre_deshacer();
    EXPECT_EQ(unre_pila()->indice, 0);
    EXPECT_EQ(*s_vivo[A], 2);
    EXPECT_FALSE(unre_posible_UNDO());
}

// A bracket whose stack was emptied during the edit is refused without
// reading a slot, and the stack goes on working.
TEST_F(Pila, CierreTrasVaciarLaPilaSeRechaza)
{
    crea();
    unre_antes_de_accion(s_vivo[A], A, "a");
    unre_vacia_pila();
    auto textos = prueba_informes([] { unre_despues_de_accion(s_vivo[A], A, "a"); });
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(unre_pila()->ultimo, -1);
    edita(A, 5);
    unre_deshacer();
    EXPECT_EQ(*s_vivo[A], 0);
}

TEST_F(Pila, CierreConOtroTextoNoApilaNada)
{
    crea();
    edita(A, 1, "uno");
    unre_antes_de_accion(s_vivo[A], A, "dos");
    auto textos = prueba_informes([] { unre_despues_de_accion(s_vivo[A], A, "tres"); });
    EXPECT_EQ(textos.size(), 1u);
    EXPECT_EQ(unre_pila()->ultimo, 1);
}

TEST_F(Pila, InstantaneaDistintaAvisaYSigue)
{
    crea();
    edita(A, 1);
    *s_vivo[A] = 50;   // changed outside any bracket
    auto textos = prueba_informes([] { unre_antes_de_accion(s_vivo[A], A, "x"); });
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NE(textos[0].find("Atencion: no coinciden las estructuras de UNDO-REDO"), std::string::npos);
    *s_vivo[A] = 51;
    unre_despues_de_accion(s_vivo[A], A, "x");
    unre_deshacer();
    EXPECT_EQ(*s_vivo[A], 1);
}

/* ---------------------------------------------------------------- the settings file */

TEST_F(Pila, SinFicheroCincoAccionesActivasYNoSeEscribe)
{
    crea();
    EXPECT_TRUE(unre_pila()->activado);
    EXPECT_EQ(unre_pila()->numAcciones, 5);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/UNDOREDO.CFG")));
}

TEST_F(Pila, FicheroEscritoTalCual)
{
    unre_graba_configuracion(FALSO, 12);
    EXPECT_EQ(cfg(), "1\t; Version del fichero\r\nFALSO\r\n; Activar undo redo\r\n12\t; Numero de acciones guardadas\r\n");
    crea();
    EXPECT_FALSE(unre_pila()->activado);
    EXPECT_EQ(unre_pila()->numAcciones, 12);
}

TEST_F(Pila, NumeroDeAccionesFueraDeRangoGuardaCincoConAviso)
{
    for (const char *n : {"0", "21", "300"}) {
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/UNDOREDO.CFG"),
                              std::string("1\t; v\r\nCIERTO\r\n; a\r\n") + n + "\t; n\r\n");
        auto textos = prueba_informes([this] { crea(); });
        EXPECT_EQ(textos.size(), 1u) << n;
        EXPECT_EQ(unre_pila()->numAcciones, 5) << n;
        for (int i = 1; i <= 8; i++) edita(A, i);
        EXPECT_EQ(undos_posibles(), 5) << n;
        unre_libera();
    }
}

// The dialog's answers, as the shell will hand them over.
BOOL s_acepta = CIERTO;
BOOL s_nuevo_activado = CIERTO;
uint16_t s_nuevo_num = 5;
BOOL dialogo(BOOL *activado, uint16_t *num)
{
    *activado = s_nuevo_activado;
    *num = s_nuevo_num;
    return s_acepta;
}

TEST_F(Pila, OpcionesCambianTamanyoApaganYEscriben)
{
    crea();
    entg_ganchos_t g = {};
    g.dialogo_undo = dialogo;
    entg_registra(&g);
    edita(A, 1);
    s_acepta = FALSO;
    unre_opciones();   // cancelled: nothing changes
    EXPECT_EQ(unre_pila()->ultimo, 1);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/UNDOREDO.CFG")));
    s_acepta = CIERTO;
    s_nuevo_activado = CIERTO;
    s_nuevo_num = 8;
    unre_opciones();   // a new size empties even while on
    EXPECT_EQ(unre_pila()->ultimo, -1);
    EXPECT_EQ(unre_pila()->numAcciones, 8);
    EXPECT_NE(cfg().find("8\t;"), std::string::npos);
    edita(A, 2);
    s_nuevo_activado = FALSO;
    unre_opciones();   // switched off: emptied
    EXPECT_EQ(unre_pila()->ultimo, -1);
    EXPECT_NE(cfg().find("FALSO"), std::string::npos);
}

/* ---------------------------------------------------------------- random sequences */

// The plain model: the history of whole states and where the live one is.
// Undo and redo must give exactly the neighbouring states of that history.
TEST_F(Pila, SecuenciasAleatoriasSiguenLaHistoriaDeEstados)
{
    for (unsigned semilla = 1; semilla <= 40; semilla++) {
        std::mt19937 azar(semilla);
        const uint16_t capacidad = uint16_t(1 + azar() % 6);
        unre_graba_configuracion(CIERTO, capacidad);
        crea();
        typedef std::map<int32_t, int> Estado;
        auto vivo = [] { return Estado{{A, *s_vivo[A]}, {B, *s_vivo[B]}}; };
        std::vector<Estado> historia = {vivo()};
        size_t cursor = 0;
        bool abierta = false;   // an unclosed bracket is pending
        int valor = 1000;
        for (int paso = 0; paso < 300; paso++) {
            const unsigned op = azar() % 10;
            SCOPED_TRACE("semilla " + std::to_string(semilla) + " paso " + std::to_string(paso));
            if (op < 4) {
                const int32_t t = (azar() % 3 == 0) ? B : A;
                edita(t, ++valor);
                historia.resize(cursor + 1);
                historia.push_back(vivo());
                cursor++;
                abierta = false;
            } else if (op == 4) {
                const int32_t t = (azar() % 2) ? A : B;
                unre_antes_de_accion(s_vivo[t], t, "sin cerrar");
                if (!unre_posible_REDO()) historia.resize(cursor + 1);   // a new snapshot cut the redo tail
                abierta = true;
            } else if (op < 8) {
                if (!unre_posible_UNDO()) {
                    EXPECT_TRUE(cursor == 0 || unre_pila()->indice <= 0);
                    continue;
                }
                ASSERT_GT(cursor, 0u);
                const Estado antes = vivo();
                unre_deshacer();
                if (abierta && vivo() == antes && !unre_posible_UNDO()) {
                    abierta = false;   // only the unclosed bracket went
                    historia.resize(cursor + 1);
                    continue;
                }
                abierta = false;
                cursor--;
                EXPECT_EQ(vivo(), historia[cursor]);
            } else if (op == 8) {
                EXPECT_EQ(bool(unre_posible_REDO()), cursor + 1 < historia.size());
                if (!unre_posible_REDO()) continue;
                unre_rehacer();
                cursor++;
                ASSERT_LT(cursor, historia.size());
                EXPECT_EQ(vivo(), historia[cursor]);
            } else if (azar() % 8 == 0) {
                unre_vacia_pila();
                historia = {vivo()};
                cursor = 0;
                abierta = false;
            }
            EXPECT_LE(unre_pila()->ultimo, int(capacidad));
        }
        unre_libera();
    }
}

}  // namespace
