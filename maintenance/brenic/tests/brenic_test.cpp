// BRENIC, the real program, against the tests' patch server on 127.0.0.1:
// run from its copy at c:\temp\BRENIC.exe of a test drive, its questions
// answered by a recorded session.  Each patch is a small script signed with
// a key made at the start, that records its run and writes the version it
// leads to into the drive's version.ins, ending with the code the test
// chooses.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "plat_http_servidor.h"
#include "plat_proceso.h"
#include "prueba_sesion.h"
#include "prueba_unidad.h"

namespace fs = std::filesystem;

namespace {

const char *MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
const char *ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";

class Brenic : public ::testing::Test {
public:
    void SetUp() override
    {
        fs::create_directories(unidad.en("temp"));
        fs::create_directories(servida());
        fs::create_directories(claves());
        fs::copy_file(BRENIC_PROGRAMA, unidad.en("temp/BRENIC.exe"));
        fs::permissions(unidad.en("temp/BRENIC.exe"), fs::perms::owner_all);
        for (int k = 1; k <= 8; k++) {
            const std::string n = "BRENIC.t0" + std::to_string(k);
            fs::copy_file(fs::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/modem" / n, unidad.en("temp/" + n));
        }
        for (const char *k : {"buena", "otra"}) {
            const std::string pri = (claves() / (std::string(k) + ".key")).string();
            const std::string pub = (claves() / (std::string(k) + ".pem")).string();
            const char *a[] = {"claves", pri.c_str(), pub.c_str(), nullptr};
            ASSERT_EQ(plat_proceso_ejecuta(FIRMAPARCHE, a), 0);
        }
        fs::create_directories(unidad.en("usr/VELK/modem"));
        fs::copy_file(claves() / "buena.pem", unidad.en("usr/VELK/modem/parches.pem"));
        version("99.1.a");
    }
    fs::path servida() const { return unidad.en("servidor/srv"); }
    fs::path claves() const { return unidad.en("servidor/claves"); }
    void version(const std::string &v) { UnidadPrueba::escribe(unidad.en("usr/velk/version.ins"), v + "\r\n"); }
    std::string version() const { return UnidadPrueba::lee(unidad.en("usr/velk/version.ins")); }
    std::string marcas() const
    {
        return fs::exists(unidad.en("marcas")) ? UnidadPrueba::lee(unidad.en("marcas")) : "";
    }
    void indice(const std::string &t) { UnidadPrueba::escribe(servida() / "indice.txt", t); }

    // A patch program: records its name, writes `deja` as the installed
    // version, ends with `codigo`.
    std::string programa(const std::string &nombre, const std::string &deja, int codigo)
    {
        return "#!/bin/sh\necho " + nombre + " >> '" + unidad.en("marcas").string() + "'\nprintf '" + deja +
               "\\r\\n' > '" + unidad.en("usr/velk/version.ins").string() + "'\nexit " + std::to_string(codigo) + "\n";
    }
    // The signed file of a program, signed with `clave` under `firmado_como`.
    std::string firma(const std::string &prog, const std::string &firmado_como, const char *clave = "buena")
    {
        const fs::path p = claves() / "programa", s = claves() / "firmado";
        UnidadPrueba::escribe(p, prog);
        const std::string pri = (claves() / (std::string(clave) + ".key")).string();
        const char *a[] = {"firma", pri.c_str(), p.c_str(), firmado_como.c_str(), s.c_str(), nullptr};
        EXPECT_EQ(plat_proceso_ejecuta(FIRMAPARCHE, a), 0);
        return UnidadPrueba::lee(s);
    }
    // The patch `nombre` taking the installation to `destino`, served signed.
    void parche(const std::string &nombre, const std::string &destino, int codigo = 0)
    {
        UnidadPrueba::escribe(servida() / nombre, firma(programa(nombre, destino, codigo), nombre));
    }
    // The client from its copy, headless, in a test run, its questions
    // answered by the session.
    ResultadoSesion corre(const GuionSesion &g)
    {
        EntornoPrueba e("VELKTEST", "1");
        return prueba_ejecuta_sesion(unidad, g, unidad.en("temp/BRENIC.exe").string(), {}, {MENSAJES, ERRORES});
    }
    static GuionSesion si_y_si() { return GuionSesion().clic_aceptar(-1).clic_aceptar(-1); }
    // What c:\temp holds: the names (the private folder is gone after a run).
    std::set<std::string> temp() const
    {
        std::set<std::string> r;
        for (auto &e : fs::directory_iterator(unidad.en("temp"))) r.insert(e.path().filename().string());
        return r;
    }
    UnidadPrueba unidad;
};

// The chain of the installed version, both patches downloaded, verified and
// run in order, the version at the end of the chain and nothing left.
TEST_F(Brenic, CadenaAplicadaEnOrden)
{
    indice("; parches\r\n99act1bc.exe\r\n\r\n99act1ab.exe   primero\r\n99act2ab.exe\r\n");
    parche("99act1ab.exe", "99.1.b");
    parche("99act1bc.exe", "99.1.c");
    parche("99act2ab.exe", "99.2.b");
    const auto antes = temp();
    ServidorParches s(servida().string());
    ASSERT_GT(s.puerto(), 0);
    unidad.pon("VELK_PARCHES_URL", "http://127.0.0.1:" + std::to_string(s.puerto()));
    ResultadoSesion r = corre(si_y_si());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_EQ(marcas(), "99act1ab.exe\n99act1bc.exe\n");
    EXPECT_EQ(version(), "99.1.c\r\n");
    EXPECT_EQ(temp(), antes);
    const std::vector<std::string> pedidos = {"/patches/indice.txt -", "/patches/99act1ab.exe -",
                                              "/patches/99act1bc.exe -"};
    EXPECT_EQ(s.registro(), pedidos);
}

// Every refusal ends with -1 before any patch has run (or, for a patch that
// failed, before the next one), with its message, and leaves c:\temp as it
// was.
TEST_F(Brenic, RechazosDetienenLaCadena)
{
    struct Caso {
        const char *nombre;
        std::vector<std::string> servidor;   // the server's switches
        const char *mensaje;                 // in the message list
        const char *marcas;                  // patches that ran
        const char *version;                 // installed at the end
        void (*prepara)(Brenic *);
    } casos[] = {
        {"segundo 404", {"--estado", "99act1bc.exe=404"}, "No se ha podido conectar con http://127.0.0.1:", "",
         "99.1.a", nullptr},
        {"segundo corto", {"--corto", "99act1bc.exe"}, "No se ha podido leer http://127.0.0.1:", "", "99.1.a",
         nullptr},
        {"indice 500", {"--estado", "indice.txt=500"}, "No se ha podido conectar con http://127.0.0.1:", "", "99.1.a",
         nullptr},
        {"redirigido a otra maquina", {"--redirige", "99act1ab.exe=http://192.0.2.1/patches/99act1ab.exe"},
         "No se ha podido conectar con", "", "99.1.a", nullptr},
        {"otra clave", {}, "No se ha podido aplicar un parche", "", "99.1.a",
         [](Brenic *t) {
             UnidadPrueba::escribe(t->servida() / "99act1bc.exe",
                                   t->firma(t->programa("99act1bc.exe", "99.1.c", 0), "99act1bc.exe", "otra"));
         }},
        {"un byte cambiado", {}, "No se ha podido aplicar un parche", "", "99.1.a",
         [](Brenic *t) {
             std::string f = UnidadPrueba::lee(t->servida() / "99act1ab.exe");
             f[12] ^= 1;
             UnidadPrueba::escribe(t->servida() / "99act1ab.exe", f);
         }},
        {"firmado con otro nombre", {}, "No se ha podido aplicar un parche", "", "99.1.a",
         [](Brenic *t) {
             UnidadPrueba::escribe(t->servida() / "99act1bc.exe",
                                   t->firma(t->programa("99act1bc.exe", "99.1.c", 0), "99act1ab.exe"));
         }},
        {"sin firma", {}, "No se ha podido aplicar un parche", "", "99.1.a",
         [](Brenic *t) { UnidadPrueba::escribe(t->servida() / "99act1ab.exe", t->programa("99act1ab.exe", "99.1.b", 0)); }},
        {"primero termina con 3", {}, "Un parche ha terminado con el codigo 3", "99act1ab.exe\n", "99.1.b",
         [](Brenic *t) { t->parche("99act1ab.exe", "99.1.b", 3); }},
        {"primero no cambia la version", {}, "La version instalada despues de 99act1ab.exe es la 99.1.a, no la 99.1.b",
         "99act1ab.exe\n", "99.1.a", [](Brenic *t) { t->parche("99act1ab.exe", "99.1.a"); }},
        {"mayor que el limite", {}, "No se ha podido leer http://127.0.0.1:", "", "99.1.a",
         [](Brenic *t) { t->unidad.pon("VELK_PARCHES_MAX", "200"); }},
        {"linea de 2000", {}, "No se ha podido leer http://127.0.0.1:", "", "99.1.a",
         [](Brenic *t) { t->indice("99act1ab.exe\n" + std::string(2000, 'x') + "\n"); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove(unidad.en("marcas"));
        unidad.pon("VELK_PARCHES_MAX", nullptr);
        version("99.1.a");
        indice("99act1bc.exe\n99act1ab.exe\n");
        parche("99act1ab.exe", "99.1.b");
        parche("99act1bc.exe", "99.1.c");
        if (c.prepara) c.prepara(this);
        const auto antes = temp();
        ServidorParches s(servida().string(), c.servidor);
        ASSERT_GT(s.puerto(), 0);
        unidad.pon("VELK_PARCHES_URL", "http://127.0.0.1:" + std::to_string(s.puerto()));
        fs::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        ResultadoSesion r = corre(si_y_si());
        EXPECT_EQ(r.codigo, 255) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
        EXPECT_NE(r.ficheros[MENSAJES].find(c.mensaje), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_EQ(marcas(), c.marcas);
        EXPECT_EQ(version(), std::string(c.version) + "\r\n");
        EXPECT_EQ(temp(), antes);
    }
}

// A closed port, no server setting, and a server that is not HTTP.
TEST_F(Brenic, ServidorAusenteOMalIndicado)
{
    int cerrado;
    {
        ServidorParches s(servida().string());
        cerrado = s.puerto();
    }
    struct {
        const char *url, *mensaje;
    } casos[] = {{nullptr, "No se ha indicado el servidor de parches (VELK_PARCHES_URL)"},
                 {"ftp://127.0.0.1/", "Solamente se pueden usar URLs que comiencen por 'http://'"},
                 {"file:///etc", "Solamente se pueden usar URLs que comiencen por 'http://'"}};
    for (auto &c : casos) {
        SCOPED_TRACE(c.url ? c.url : "(none)");
        unidad.pon("VELK_PARCHES_URL", c.url);
        fs::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        ResultadoSesion r = corre(si_y_si());
        EXPECT_EQ(r.codigo, 255);
        EXPECT_NE(r.ficheros[MENSAJES].find(c.mensaje), std::string::npos) << r.ficheros[MENSAJES];
    }
    const std::string url = "http://127.0.0.1:" + std::to_string(cerrado);
    unidad.pon("VELK_PARCHES_URL", url);
    fs::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    ResultadoSesion r = corre(si_y_si());
    EXPECT_EQ(r.codigo, 255);
    EXPECT_NE(r.ficheros[MENSAJES].find("No se ha podido conectar con " + url + "/patches/indice.txt"),
              std::string::npos)
        << r.ficheros[MENSAJES];
}

// Names of another form are never asked for nor used in a path; a name in
// capitals is lower-cased and taken.
TEST_F(Brenic, NombresMalosSeSaltan)
{
    indice("99act1ab.exe/../x\n../../usr/velk/x.exe\n99ACT1AB.EXE\n99act1a.exe\n..\n/etc/passwd\n");
    parche("99act1ab.exe", "99.1.b");
    const auto antes = temp();
    ServidorParches s(servida().string());
    unidad.pon("VELK_PARCHES_URL", "http://127.0.0.1:" + std::to_string(s.puerto()));
    ResultadoSesion r = corre(si_y_si());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_EQ(marcas(), "99act1ab.exe\n");
    EXPECT_EQ(version(), "99.1.b\r\n");
    EXPECT_EQ(temp(), antes);
    EXPECT_FALSE(fs::exists(unidad.en("usr/velk/x.exe")));
    const std::vector<std::string> pedidos = {"/patches/indice.txt -", "/patches/99act1ab.exe -"};
    EXPECT_EQ(s.registro(), pedidos);
}

// Only comments: message 5 and a normal end.  "No" to the opening question
// or to the update: nothing downloaded.  ENPRUEBA: the test folder.
TEST_F(Brenic, PreguntasYCarpetaDePrueba)
{
    parche("99act1ab.exe", "99.1.b");
    {
        indice("; nada\r\n\r\n   ; tampoco\r\n");
        ServidorParches s(servida().string());
        unidad.pon("VELK_PARCHES_URL", "http://127.0.0.1:" + std::to_string(s.puerto()));
        ResultadoSesion r = corre(GuionSesion().clic_aceptar(-1));
        EXPECT_EQ(r.codigo, 0);
        EXPECT_NE(r.ficheros[MENSAJES].find("No hay parches disponibles para la version instalada"), std::string::npos)
            << r.ficheros[MENSAJES];
    }
    indice("99act1ab.exe\n");
    {
        ServidorParches s(servida().string());
        unidad.pon("VELK_PARCHES_URL", "http://127.0.0.1:" + std::to_string(s.puerto()));
        ResultadoSesion r = corre(GuionSesion().clic_cancelar(-1));
        EXPECT_EQ(r.codigo, 255);
        EXPECT_TRUE(s.registro().empty());
    }
    {
        ServidorParches s(servida().string());
        unidad.pon("VELK_PARCHES_URL", "http://127.0.0.1:" + std::to_string(s.puerto()));
        ResultadoSesion r = corre(GuionSesion().clic_aceptar(-1).clic_cancelar(-1));
        EXPECT_EQ(r.codigo, 0);
        EXPECT_EQ(s.registro(), std::vector<std::string>{"/patches/indice.txt -"});
        EXPECT_EQ(marcas(), "");
    }
    {
        ServidorParches s(servida().string());
        unidad.pon("VELK_PARCHES_URL", "http://127.0.0.1:" + std::to_string(s.puerto()) + "/");
        unidad.pon("ENPRUEBA", "1");
        ResultadoSesion r = corre(si_y_si());
        unidad.pon("ENPRUEBA", nullptr);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
        const std::vector<std::string> pedidos = {"/patches/prueba/indice.txt -", "/patches/prueba/99act1ab.exe -"};
        EXPECT_EQ(s.registro(), pedidos);
        EXPECT_EQ(version(), "99.1.b\r\n");
    }
}

// The trusted key is the installation's setting: a patch of the other key
// runs once the setting names that key's public half.
TEST_F(Brenic, LaClaveEsUnAjuste)
{
    indice("99act1ab.exe\n");
    UnidadPrueba::escribe(servida() / "99act1ab.exe", firma(programa("99act1ab.exe", "99.1.b", 0), "99act1ab.exe", "otra"));
    fs::copy_file(claves() / "otra.pem", unidad.en("usr/VELK/otra.pem"));
    ServidorParches s(servida().string());
    unidad.pon("VELK_PARCHES_URL", "http://127.0.0.1:" + std::to_string(s.puerto()));
    ResultadoSesion r = corre(si_y_si());
    EXPECT_EQ(r.codigo, 255);
    EXPECT_EQ(marcas(), "");
    unidad.pon("VELK_PARCHES_CLAVE", "\\usr\\VELK\\otra.pem");
    r = corre(si_y_si());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
    EXPECT_EQ(marcas(), "99act1ab.exe\n");
}

// A 401: the password dialog, a wrong then the right password; the password
// reaches no output of the program.
TEST_F(Brenic, ClaveTrasUn401)
{
    indice("99act1ab.exe\n");
    parche("99act1ab.exe", "99.1.b");
    ServidorParches s(servida().string(), {"--clave", "ana:s3creta"});
    unidad.pon("VELK_PARCHES_URL", "http://127.0.0.1:" + std::to_string(s.puerto()));
    GuionSesion g;
    g.clic_aceptar(-1);
    g.teclas_item(-1, 0, "ana").teclas_item(-1, 1, "mala").clic_aceptar(-1);
    g.teclas_item(-1, 0, "ana").teclas_item(-1, 1, "s3creta").clic_aceptar(-1);
    g.clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_EQ(version(), "99.1.b\r\n");
    // the index three times (without, wrong, right), the patch with the
    // run's credentials after its first refusal
    const std::vector<std::string> pedidos = {"/patches/indice.txt -", "/patches/indice.txt auth",
                                              "/patches/indice.txt auth", "/patches/99act1ab.exe -",
                                              "/patches/99act1ab.exe auth"};
    EXPECT_EQ(s.registro(), pedidos);
    // no file of the drive holds it, but the session the test wrote
    for (auto &e : fs::recursive_directory_iterator(unidad.en(""))) {
        if (!e.is_regular_file() || e.path().filename() == "PRUEBA.log") continue;
        EXPECT_EQ(UnidadPrueba::lee(e.path()).find("s3creta"), std::string::npos) << e.path();
    }
}

// Started from anywhere but its copy in c:\temp it does nothing.
TEST_F(Brenic, SoloDesdeSuCopia)
{
    indice("99act1ab.exe\n");
    parche("99act1ab.exe", "99.1.b");
    ServidorParches s(servida().string());
    unidad.pon("VELK_PARCHES_URL", "http://127.0.0.1:" + std::to_string(s.puerto()));
    EntornoPrueba e("VELKTEST", "1");
    ResultadoSesion r = prueba_ejecuta_sesion(unidad, si_y_si(), BRENIC_PROGRAMA, {}, {MENSAJES});
    EXPECT_NE(r.codigo, 0);
    EXPECT_TRUE(s.registro().empty());
    EXPECT_EQ(marcas(), "");
}

// The installed client started by its starter: FENDRO copies it and its
// catalog to c:\temp and starts the copy, which applies the patch.
TEST_F(Brenic, ArrancadoPorSuArrancador)
{
    fs::remove_all(unidad.en("temp"));
    fs::create_directories(unidad.en("usr/VELK/win32"));
    fs::copy_file(BRENIC_PROGRAMA, unidad.en("usr/VELK/win32/brenic"));
    for (int k = 1; k <= 8; k++) {
        const std::string n = "BRENIC.t0" + std::to_string(k);
        fs::copy_file(fs::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/modem" / n, unidad.en("usr/VELK/modem/" + n));
    }
    indice("99act1ab.exe\n");
    parche("99act1ab.exe", "99.1.b");
    ServidorParches s(servida().string());
    unidad.pon("VELK_PARCHES_URL", "http://127.0.0.1:" + std::to_string(s.puerto()));
    EntornoPrueba e("VELKTEST", "1");
    ResultadoSesion r = prueba_ejecuta_sesion(unidad, si_y_si(), FENDRO_PROGRAMA, {}, {});
    EXPECT_EQ(r.codigo, 0);
    // the client runs on its own: its end is its private folder gone
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto hecho = [&] {
        if (version() != "99.1.b\r\n") return false;
        for (auto &f : fs::directory_iterator(unidad.en("temp")))
            if (f.is_directory()) return false;
        return true;
    };
    while (!hecho() && std::chrono::steady_clock::now() < fin) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(version(), "99.1.b\r\n");
    EXPECT_EQ(marcas(), "99act1ab.exe\n");
    EXPECT_TRUE(fs::exists(unidad.en("temp/BRENIC.exe")));
}

} // namespace
