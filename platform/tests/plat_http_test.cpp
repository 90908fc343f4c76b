// The GET against the tests' server on 127.0.0.1.
#include "plat_http.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>

#include "plat_http_servidor.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder for each test. The served folder sits one level below raiz, so what the server
// writes beside it (port file, log) and the certificates stay out of what is served, yet go with
// raiz. Declare it before the server: locals are destroyed in reverse order, so the server stops
// before its folder is removed.
struct Carpeta {
    fs::path raiz;
    fs::path servida;
    Carpeta()
    {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char plantilla[] = "/tmp/plat_http_XXXXXX";
        raiz = mkdtemp(plantilla);
        servida = raiz / "srv";
        fs::create_directories(servida);
    }
    ~Carpeta() { fs::remove_all(raiz); }
    void pon(const std::string &nombre, const std::string &datos) const
    {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a request can ask for it.
        std::ofstream(servida / nombre, std::ios::binary) << datos;
    }
};

// Body sink: ctx is the std::string given by peticion(). Pieces are appended, so a test that
// reuses its string clears it between requests. It returns true every time, so the sink never asks
// for a stop.
bool al_texto(void *ctx, const uint8_t *d, size_t n)
{
    static_cast<std::string *>(ctx)->append(reinterpret_cast<const char *>(d), n);
    return true;
}

// Answers for da_clave, handed out in order. preguntas counts the answers given; a question that
// finds none left is not counted.
struct Claves {
    std::vector<std::pair<std::string, std::string>> respuestas;
    int preguntas = 0;
};
bool da_clave(void *ctx, int, bool, std::string *u, std::string *c)
{
    Claves *k = static_cast<Claves *>(ctx);
    // With two answers, the calls at preguntas 0 and 1 succeed and a third returns false, leaving
    // u and c untouched.
    if (k->preguntas >= static_cast<int>(k->respuestas.size())) return false;
    *u = k->respuestas[k->preguntas].first;
    *c = k->respuestas[k->preguntas].second;
    k->preguntas++;
    return true;
}

// Request shared by the tests: sink, its context and a ten-second limit. It keeps only a pointer
// to cuerpo, so the string must outlive the request. Tests needing a size bound, credentials or a
// shorter limit set them on the returned copy.
plat_http_peticion peticion(std::string *cuerpo)
{
    plat_http_peticion p;
    p.sumidero = al_texto;
    p.ctx_sumidero = cuerpo;
    p.tiempo_max_s = 10;
    return p;
}

} // namespace

TEST(Http, UrlValida)
{
    struct { const char *url; bool bien; } casos[] = {
        {"http://127.0.0.1:1/patches/", true}, {"https://parches.example/patches/", true},
        {"ftp://h/patches/", false}, {"file:///etc/passwd", false}, {"http://", false},
        {"http:///x", false}, {"http://h/a b", false}, {"", false}, {nullptr, false}};
    // The null case needs its own text, since a null char pointer must not be streamed.
    for (auto &c : casos) EXPECT_EQ(plat_http_url_valida(c.url), c.bien) << (c.url ? c.url : "(null)");
    plat_http_respuesta r;
    std::string cuerpo;
    EXPECT_EQ(plat_http_get("file:///etc/passwd", peticion(&cuerpo), &r), PLAT_HTTP_URL);
    // Zero requests shows the address was turned down before anything was sent.
    EXPECT_EQ(r.peticiones, 0);
}

TEST(Http, CuerpoEnteroEstadosYLimites)
{
    Carpeta c;
    std::string ocho(8192, '\0');
    // 7 is odd, so i * 7 cut to a byte runs through all 256 values every 256 positions. The body
    // thus holds nul and high bytes, and a copy that stopped at a nul or lost a piece would
    // differ.
    for (size_t i = 0; i < ocho.size(); i++) ocho[i] = static_cast<char>(i * 7);
    c.pon("ocho.bin", ocho);
    c.pon("corto.bin", std::string(10000, 'x'));
    c.pon("grande.bin", std::string(5000, 'g'));
    // The redirect points to an address reserved for documentation. The test expects the 302
    // itself as the answer, so the redirect must not be followed.
    ServidorParches s(c.servida.string(), {"--corto", "corto.bin", "--estado", "indice.txt=500", "--redirige",
                                           "fuera.bin=http://192.0.2.1/patches/fuera.bin"});
    ASSERT_GT(s.puerto(), 0);

    std::string cuerpo;
    plat_http_respuesta r;
    ASSERT_EQ(plat_http_get((s.base() + "ocho.bin").c_str(), peticion(&cuerpo), &r), PLAT_HTTP_BIEN);
    EXPECT_EQ(r.estado, 200);
    EXPECT_EQ(r.largo, 8192);
    EXPECT_EQ(cuerpo, ocho);

    // a body short of its length is not whole
    cuerpo.clear();
    EXPECT_EQ(plat_http_get((s.base() + "corto.bin").c_str(), peticion(&cuerpo), &r), PLAT_HTTP_LECTURA);
    // largo is the length the server announced and recibidos what arrived; the gap between them is
    // what makes this a read failure.
    EXPECT_EQ(r.largo, 10000);
    EXPECT_LT(r.recibidos, 10000u);

    struct { const char *nombre; int estado; } estados[] = {{"indice.txt", 500}, {"no_hay.bin", 404}, {"fuera.bin", 302}};
    for (auto &e : estados) {
        cuerpo.clear();
        EXPECT_EQ(plat_http_get((s.base() + e.nombre).c_str(), peticion(&cuerpo), &r), PLAT_HTTP_ESTADO) << e.nombre;
        EXPECT_EQ(r.estado, e.estado) << e.nombre;
        // For a status other than success the body is kept from the sink, so an error page cannot
        // be taken for the file.
        EXPECT_EQ(cuerpo, "") << e.nombre;
    }

    // past the bound the transfer stops
    plat_http_peticion p = peticion(&cuerpo);
    // The bound is inclusive: the 5000-byte file fails at 4999 and passes at 5000. On failure the
    // sink may already hold some bytes, but no more than the bound.
    p.tam_max = 4999;
    cuerpo.clear();
    EXPECT_EQ(plat_http_get((s.base() + "grande.bin").c_str(), p, &r), PLAT_HTTP_DEMASIADO);
    EXPECT_LE(cuerpo.size(), 4999u);
    p.tam_max = 5000;
    cuerpo.clear();
    EXPECT_EQ(plat_http_get((s.base() + "grande.bin").c_str(), p, &r), PLAT_HTTP_BIEN);
}

TEST(Http, PuertoCerradoYLentitud)
{
    Carpeta c;
    c.pon("lento.bin", "z");
    plat_http_respuesta r;
    std::string cuerpo;
    // Kept outside the block because the port is used after the server is gone.
    int cerrado;
    {
        ServidorParches s(c.servida.string(), {"--lento", "lento.bin=5"});
        ASSERT_GT(s.puerto(), 0);
        plat_http_peticion p = peticion(&cuerpo);
        p.tiempo_max_s = 1;
        auto t0 = std::chrono::steady_clock::now();
        // A time limit that runs out gives the same result as a refused connection. The
        // four-second ceiling leaves slack over the one-second limit for a busy machine.
        EXPECT_EQ(plat_http_get((s.base() + "lento.bin").c_str(), p, &r), PLAT_HTTP_CONEXION);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(4));
        cerrado = s.puerto();
    }
    // The server's destructor has waited for the process to end, so nothing of it listens on this
    // port any more. With no answer received, estado is 0.
    EXPECT_EQ(plat_http_get(("http://127.0.0.1:" + std::to_string(cerrado) + "/patches/x").c_str(), peticion(&cuerpo), &r),
              PLAT_HTTP_CONEXION);
    EXPECT_EQ(r.estado, 0);
}

TEST(Http, CredencialesTrasUn401)
{
    Carpeta c;
    c.pon("indice.txt", "99act1ab.exe\n");
    ServidorParches s(c.servida.string(), {"--clave", "ana:s3creta"});
    ASSERT_GT(s.puerto(), 0);
    std::string cuerpo;
    plat_http_respuesta r;

    // a wrong password, then the right one: three requests, the body once
    Claves k;
    k.respuestas = {{"ana", "mala"}, {"ana", "s3creta"}};
    plat_http_peticion p = peticion(&cuerpo);
    p.credenciales = da_clave;
    p.ctx_credenciales = &k;
    // First request without credentials, 401; "mala" is sent, 401; "s3creta" is sent, 200. The
    // bodies of the two 401s must not reach cuerpo.
    ASSERT_EQ(plat_http_get((s.base() + "indice.txt").c_str(), p, &r), PLAT_HTTP_BIEN);
    EXPECT_EQ(cuerpo, "99act1ab.exe\n");
    EXPECT_EQ(r.peticiones, 3);
    EXPECT_EQ(k.preguntas, 2);
    auto reg = s.registro();
    ASSERT_EQ(reg.size(), 3u);
    // The first request goes out bare: credentials are sent only after the server has asked for
    // them.
    EXPECT_EQ(reg[0], "/patches/indice.txt -");
    EXPECT_EQ(reg[2], "/patches/indice.txt auth");
    EXPECT_EQ(r.error.find("s3creta"), std::string::npos);

    // the question given up: the 401 is the answer, its body is not the caller's
    Claves ninguna;
    // Same callback, but with an empty list of answers, so da_clave returns false at the first
    // question.
    p.ctx_credenciales = &ninguna;
    cuerpo.clear();
    EXPECT_EQ(plat_http_get((s.base() + "indice.txt").c_str(), p, &r), PLAT_HTTP_ESTADO);
    EXPECT_EQ(r.estado, 401);
    EXPECT_EQ(cuerpo, "");
}

// HTTPS: a server whose certificate no authority of the system signed is
// refused before any byte of the body is taken.
TEST(Http, CertificadoNoFiableSeRechaza)
{
    Carpeta c;
    c.pon("indice.txt", "99act1ab.exe\n");
    const std::string cert = (c.raiz / "cert.pem").string(), clave = (c.raiz / "clave.pem").string();
    // -nodes leaves the key without a passphrase, so it can be loaded without a prompt. The test
    // needs the openssl command on the path; system() returns 0 only if it succeeded.
    const std::string orden = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" + clave +
                              "' -out '" + cert + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(orden.c_str()), 0);
    ServidorParches s(c.servida.string(), {"--tls", cert + "," + clave});
    ASSERT_GT(s.puerto(), 0);
    std::string cuerpo;
    plat_http_respuesta r;
    // Written out because base() gives an http address.
    EXPECT_EQ(plat_http_get(("https://127.0.0.1:" + std::to_string(s.puerto()) + "/patches/indice.txt").c_str(),
                            peticion(&cuerpo), &r),
              PLAT_HTTP_CONEXION);
    EXPECT_EQ(cuerpo, "");
    EXPECT_EQ(r.estado, 0);
    // PLAT_HTTP_CONEXION also covers a closed port, so the error text is what shows that the
    // certificate was the reason.
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
}
