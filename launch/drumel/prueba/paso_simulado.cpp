// paso_simulado.cpp - a program of the test tree that stands, on a test
// drive, under the name of any program the drivers and the launcher start
// (a calculation step, TRABEX, the menu, the launcher).  It is never part
// of the suite.  Its name is that of its file (argv[0] without folder and
// ".exe", lower case); NAME below is that name in upper case.
//
// It appends one line to \usr\VELK\TEMPORAL\PASOS.LOG:
//     name|argument 1 argument 2 ...|current folder in the suite's form|VELK_UNIDAD
// and then, by the environment the test gives:
//     PASO_NAME_MOTIVO=text   writes text as \usr\VELK\TEMPORAL\NAME.ERR
//     PASO_NAME_SPAWNER_k=text  on its k-th run, writes text (each '|' a
//                             line end) as \usr\velk\bralden\spawner.ini
//     PASO_NAME_EJECUTA_k=program arguments...  on its k-th run, starts that
//                             program (blank-separated words) and waits,
//                             adding the line "=codigo|<its exit code>"
//     PASO_NAME_COPIA=from>to;...  copies each file or folder (Linux paths)
//                             over what is there, as a step writes its files
//     PASO_NAME=n             ends with exit code n (0 when unset)
//     PASO_NAME=Sn            ends by the signal n
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

#include "plat_proceso.h"
#include "plat_unidad.h"

static std::string sistema(const char *ruta)
{
    char r[4096];
    return plat_ruta_sistema(ruta, r, sizeof r) == 0 ? r : "";
}

static void escribe(const char *ruta, const std::string &texto, const char *modo)
{
    FILE *f = fopen(sistema(ruta).c_str(), modo);
    if (f == NULL) {
        fprintf(stderr, "paso_simulado: no se escribe %s\n", ruta);
        exit(99);
    }
    fputs(texto.c_str(), f);
    fclose(f);
}

static int ejecuciones(const std::string &nombre)
{
    FILE *f = fopen(sistema("\\usr\\VELK\\TEMPORAL\\PASOS.LOG").c_str(), "rb");
    if (f == NULL) return 0;
    int n = 0;
    char linea[4096];
    while (fgets(linea, sizeof linea, f) != NULL)
        if (std::string(linea).rfind(nombre + "|", 0) == 0) n++;
    fclose(f);
    return n;
}

int main(int argc, char **argv)
{
    std::string nombre = argv[0];
    nombre = nombre.substr(nombre.find_last_of('/') + 1);
    for (char &c : nombre) c = (char)tolower((unsigned char)c);
    if (nombre.size() > 4 && nombre.compare(nombre.size() - 4, 4, ".exe") == 0) nombre.resize(nombre.size() - 4);
    std::string mayus = nombre;
    for (char &c : mayus) c = (char)toupper((unsigned char)c);

    std::string linea = nombre + "|";
    for (int i = 1; i < argc; i++) linea += std::string(i > 1 ? " " : "") + argv[i];
    char cwd[4096] = "", suite[4096] = "";
    if (getcwd(cwd, sizeof cwd) != NULL) plat_ruta_suite(cwd, suite, sizeof suite);
    const char *u = getenv("VELK_UNIDAD");
    linea += std::string("|") + suite + "|" + (u != NULL ? u : "") + "\n";
    const int vez = ejecuciones(nombre) + 1;
    escribe("\\usr\\VELK\\TEMPORAL\\PASOS.LOG", linea, "ab");

    const char *motivo = getenv(("PASO_" + mayus + "_MOTIVO").c_str());
    if (motivo != NULL) escribe(("\\usr\\VELK\\TEMPORAL\\" + mayus + ".ERR").c_str(), std::string(motivo) + "\r\n", "wb");
    const char *traspaso = getenv(("PASO_" + mayus + "_SPAWNER_" + std::to_string(vez)).c_str());
    if (traspaso != NULL) {
        std::string t = traspaso;
        std::string con_crlf;
        for (char c : t) con_crlf += c == '|' ? std::string("\r\n") : std::string(1, c);
        escribe("\\usr\\velk\\bralden\\spawner.ini", con_crlf, "wb");
    }
    const char *orden = getenv(("PASO_" + mayus + "_EJECUTA_" + std::to_string(vez)).c_str());
    if (orden != NULL) {
        std::vector<std::string> palabras;
        std::string o = orden, p;
        for (size_t i = 0; i <= o.size(); i++) {
            if (i == o.size() || o[i] == ' ') {
                if (!p.empty()) palabras.push_back(p);
                p.clear();
            } else {
                p += o[i];
            }
        }
        std::vector<const char *> args;
        for (size_t i = 1; i < palabras.size(); i++) args.push_back(palabras[i].c_str());
        args.push_back(NULL);
        const int r = palabras.empty() ? -1 : plat_proceso_ejecuta(palabras[0].c_str(), args.data());
        escribe("\\usr\\VELK\\TEMPORAL\\PASOS.LOG", "=codigo|" + std::to_string(r) + "\n", "ab");
    }
    const char *copia = getenv(("PASO_" + mayus + "_COPIA").c_str());
    for (std::string c = copia != NULL ? copia : ""; !c.empty();) {
        const size_t fin = c.find(';');
        const std::string par = c.substr(0, fin);
        c = fin == std::string::npos ? "" : c.substr(fin + 1);
        const size_t f = par.find('>');
        if (f == std::string::npos) continue;
        std::error_code e;
        std::filesystem::copy(par.substr(0, f), par.substr(f + 1),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, e);
        if (e) {
            fprintf(stderr, "paso_simulado: no se copia %s: %s\n", par.c_str(), e.message().c_str());
            return 99;
        }
    }
    const char *codigo = getenv(("PASO_" + mayus).c_str());
    if (codigo == NULL || codigo[0] == '\0') return 0;
    if (codigo[0] == 'S') {
        signal(atoi(codigo + 1), SIG_DFL);
        raise(atoi(codigo + 1));
        return 98;
    }
    return atoi(codigo);
}
