#!/usr/bin/env python3
"""A patch server for the tests, on 127.0.0.1 only.

It serves the files of one folder under /patches/ (and /patches/prueba/)
and stops by itself after a number of requests or seconds.  Each switch
gives one misbehaviour, per file name:

  --carpeta DIR          the folder served
  --puerto-fichero F     the chosen port is written there once listening
  --registro F           one line a request: path, "auth" or "-"
  --max-peticiones N     stop after N requests (default 50)
  --tiempo S             stop after S seconds (default 60)
  --clave USER:PASS      every request needs Basic credentials (else 401)
  --estado NAME=CODE     answer CODE with no body for NAME
  --corto NAME           send NAME with its full length but half its bytes
  --redirige NAME=URL    answer 302 to URL for NAME
  --lento NAME=S         wait S seconds before answering NAME
  --tls CERT,KEY         HTTPS with that certificate and key (PEM files)
"""
import argparse
import base64
import os
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, HTTPServer


def pares(lista):
    d = {}
    for p in lista or []:
        k, _, v = p.partition("=")
        d[k] = v
    return d


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--carpeta", required=True)
    a.add_argument("--puerto-fichero", required=True)
    a.add_argument("--registro")
    a.add_argument("--max-peticiones", type=int, default=50)
    a.add_argument("--tiempo", type=float, default=60)
    a.add_argument("--clave")
    a.add_argument("--estado", action="append")
    a.add_argument("--corto", action="append", default=[])
    a.add_argument("--redirige", action="append")
    a.add_argument("--lento", action="append")
    a.add_argument("--tls")
    o = a.parse_args()
    estados = {k: int(v) for k, v in pares(o.estado).items()}
    redirige = pares(o.redirige)
    lento = {k: float(v) for k, v in pares(o.lento).items()}
    carpeta = os.path.realpath(o.carpeta)
    esperada = None
    if o.clave:
        esperada = "Basic " + base64.b64encode(o.clave.encode()).decode()
    cuenta = [0]

    class Manejador(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def envia(self, codigo, cuerpo=b"", cabeceras=()):
            self.send_response(codigo)
            for k, v in cabeceras:
                self.send_header(k, v)
            self.send_header("Content-Length", str(len(cuerpo)))
            self.end_headers()
            self.wfile.write(cuerpo)

        def do_GET(self):
            cuenta[0] += 1
            auth = self.headers.get("Authorization")
            if o.registro:
                with open(o.registro, "a") as r:
                    r.write("%s %s\n" % (self.path, "auth" if auth else "-"))
            if esperada and auth != esperada:
                self.envia(401, b"", [("WWW-Authenticate", 'Basic realm="parches"')])
                return
            ruta = self.path
            for base in ("/patches/prueba/", "/patches/"):
                if ruta.startswith(base):
                    nombre = ruta[len(base):]
                    break
            else:
                self.envia(404)
                return
            if nombre in lento:
                time.sleep(lento[nombre])
            if nombre in estados:
                self.envia(estados[nombre])
                return
            if nombre in redirige:
                self.envia(302, b"", [("Location", redirige[nombre])])
                return
            fichero = os.path.realpath(os.path.join(carpeta, nombre))
            if "/" in nombre or os.path.dirname(fichero) != carpeta or not os.path.isfile(fichero):
                self.envia(404)
                return
            with open(fichero, "rb") as f:
                datos = f.read()
            if nombre in o.corto:
                self.send_response(200)
                self.send_header("Content-Length", str(len(datos)))
                self.end_headers()
                self.wfile.write(datos[: len(datos) // 2])
                self.wfile.flush()
                self.close_connection = True
                return
            self.envia(200, datos, [("Content-Type", "application/octet-stream")])

    srv = HTTPServer(("127.0.0.1", 0), Manejador)
    srv.timeout = 0.2
    if o.tls:
        cert, _, key = o.tls.partition(",")
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(cert, key)
        srv.socket = ctx.wrap_socket(srv.socket, server_side=True)
    tmp = o.puerto_fichero + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(srv.server_address[1]))
    os.replace(tmp, o.puerto_fichero)
    fin = time.monotonic() + o.tiempo
    while cuenta[0] < o.max_peticiones and time.monotonic() < fin:
        srv.handle_request()
    srv.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
